#include "tools/zorpack/packer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "package/package_format.h"
#include "package/toc.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/parallel_compressor.h"
#include "tools/zorpack/pe_image.h"
#include "tools/zorpack/pe_resources.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

// A PE file never passes 4 GiB; anything larger is not read whole.
constexpr uintmax_t kMaxImageSize = 0xFFFFFFFFu;

std::vector<uint8_t> ReadImage(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 32-bit program carrying a package's table of contents: what this tool writes.
bool IsPackagedProgram(const std::vector<uint8_t>& image) {
    try {
        for (const Resource& resource : ReadResources(image)) {
            if (resource.type != ResourceString(package::kResourceType) ||
                resource.name != ResourceString(package::kTocName)) {
                continue;
            }
            std::vector<package::TocEntry> rows;
            return package::DecodeToc(resource.data.data(), resource.data.size(), rows) != package::kPackageDamaged;
        }
    } catch (const std::runtime_error&) {
    }
    return false;
}

// Only a setup program this tool wrote is ever replaced: a document, a
// folder or another program at the output path stays as it is.
void CheckOutputReplaceable(const fs::path& output) {
    std::error_code error;
    const fs::file_status status = fs::status(output, error);
    if (fs::is_directory(status)) throw FileError(output, "is a folder: name the setup program to write in it");
    if (!fs::exists(status)) return;
    const uintmax_t size = fs::file_size(output, error);
    if (error || size > kMaxImageSize || !IsPackagedProgram(ReadImage(output))) {
        throw FileError(output, "exists and is not a setup program written by zorpack: not replaced");
    }
}

// The stub becomes the setup program the user starts: a DLL or a console
// program would pack without complaint and never run as one.
void CheckStubIsGuiProgram(const fs::path& stub, const std::vector<uint8_t>& image) {
    if (!ParsePeHeaders(image).IsGuiProgram()) {
        throw FileError(stub, "is not a 32-bit Windows GUI program (a DLL or console program cannot be the stub)");
    }
}

// Written beside the target and renamed over it: a failed run never leaves
// a half-written setup program behind.
void WriteAtomically(const fs::path& output, const std::vector<uint8_t>& bytes) {
    // "..\dist\setup.exe" may name a folder the build has not made yet.
    std::error_code ignored;
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), ignored);
    fs::path temporary = output;
    temporary += ".zorpack-partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw FileError(output, "cannot be written");
        }
    }
    std::error_code error;
    fs::rename(temporary, output, error);
    if (error) {
        fs::remove(temporary, error);
        throw FileError(output, "cannot be written (" + error.message() + ")");
    }
}

void PrintProgress(const CompressProgress& progress, size_t files, uint64_t bytes) {
    std::fprintf(stderr, "\rzorpack: %zu/%zu files, %.1f/%.1f MB", progress.filesDone, files,
                 progress.bytesDone / 1e6, bytes / 1e6);
    std::fflush(stderr);
}

std::vector<Resource> PackageResources(const std::vector<PackageFile>& files,
                                       std::vector<std::vector<uint8_t>> streams) {
    std::vector<Resource> resources;
    std::vector<package::TocEntry> toc;
    for (size_t k = 0; k < files.size(); ++k) {
        const uint16_t number = static_cast<uint16_t>(k);
        toc.push_back({number, static_cast<uint32_t>(files[k].size), static_cast<uint32_t>(streams[k].size()), files[k].name});
        resources.push_back({ResourceString(package::kResourceType), ResourceId(number), package::kResourceLanguage, 0,
                             std::move(streams[k])});
    }
    resources.push_back({ResourceString(package::kResourceType), ResourceString(package::kTocName),
                         package::kResourceLanguage, 0, package::EncodeToc(toc)});
    return resources;
}

}  // namespace

void WritePackage(const std::vector<PackageFile>& files, const PackOptions& options) {
    CheckOutputReplaceable(options.output);
    const std::vector<uint8_t> stub = ReadImage(options.stub);
    std::vector<Resource> resources;
    try {
        resources = ReadResources(stub);
    } catch (const std::runtime_error& error) {
        throw FileError(options.stub, error.what());
    }
    CheckStubIsGuiProgram(options.stub, stub);
    // A stub that already carries a package (a setup program used as stub) loses the old one.
    const ResourceName filesType = ResourceString(package::kResourceType);
    resources.erase(std::remove_if(resources.begin(), resources.end(), [&](const Resource& r) { return r.type == filesType; }),
                    resources.end());

    uint64_t totalBytes = 0;
    for (const PackageFile& file : files) totalBytes += file.size;
    auto streams = CompressAll(files, [&](const CompressProgress& progress) {
        if (options.showProgress) PrintProgress(progress, files.size(), totalBytes);
    });
    if (options.showProgress) std::fputc('\n', stderr);

    for (Resource& resource : PackageResources(files, std::move(streams))) resources.push_back(std::move(resource));
    std::vector<uint8_t> image;
    try {
        image = WriteResources(stub, resources);
    } catch (const std::runtime_error& error) {
        throw FileError(options.stub, error.what());
    }
    WriteAtomically(options.output, image);
}

}  // namespace zorpack
