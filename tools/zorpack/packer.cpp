/*
 * WritePackage first refuses an output it must not replace, then reads the stub. It takes the
 * stub's resources without any old package and applies the caller's edit. When asked, it writes
 * that image as an extra uninstaller entry. It compresses every entry on all cores while redrawing
 * one progress line, appends one stream resource per entry plus the table of contents and the name
 * table, and writes the result through a temporary file renamed over the output. The uninstaller
 * image is written before the package resources are appended, so it carries none of them.
 */
#include "tools/zorpack/packer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "package/name_table.h"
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

// Reads the whole file with no size limit; CheckOutputReplaceable checks the size before calling
// it.
std::vector<uint8_t> ReadImage(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 32-bit program carrying a package's table of contents: what this tool writes.
bool IsPackagedProgram(const std::vector<uint8_t>& image) {
    // Any parse error means the file is not one of this tool's programs, so it is caught and
    // reported as false.
    try {
        for (const Resource& resource : ReadResources(image)) {
            if (resource.type != ResourceString(package::kResourceType) ||
                resource.name != ResourceString(package::kTocName)) {
                continue;
            }
            std::vector<package::TocEntry> rows;
            // The first table-of-contents resource decides: the image counts unless its table
            // decodes as damaged.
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
    // Using the error_code overload, a missing path yields a not-found status instead of throwing,
    // and both checks below are then false.
    const fs::file_status status = fs::status(output, error);
    if (fs::is_directory(status)) throw FileError(output, "is a folder: name the setup program to write in it");
    if (!fs::exists(status)) return;
    const uintmax_t size = fs::file_size(output, error);
    // A size that cannot be read, or one above 4 GiB, is refused before the file would be read
    // whole.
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
    // For example "setup.exe" becomes "setup.exe.zorpack-partial" in the same folder, so the
    // rename below stays within one directory.
    temporary += ".zorpack-partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check makes a failed flush of buffered bytes show in the stream
        // state.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw FileError(output, "cannot be written");
        }
    }
    std::error_code error;
    // Renaming replaces an existing output, which CheckOutputReplaceable has already accepted.
    fs::rename(temporary, output, error);
    if (error) {
        fs::remove(temporary, error);
        throw FileError(output, "cannot be written (" + error.message() + ")");
    }
}

// One line on the terminal, redrawn in place; blanks cover what a longer
// line before it left.
class ProgressLine {
public:
    explicit ProgressLine(const std::vector<PackageFile>& files) : m_files(files) {
        // The total is fixed once, from the sizes the listed files had when they were collected.
        for (const PackageFile& file : files) m_totalBytes += file.size;
    }
    void Show(const CompressProgress& progress) {
        char counts[96];
        // snprintf cuts the text to the 96-byte buffer instead of overrunning it.
        std::snprintf(counts, sizeof(counts), "zorpack: %zu/%zu entries, %.1f of %.1f MB", progress.filesDone,
                      m_files.size(), progress.bytesDone / 1e6, m_totalBytes / 1e6);
        std::string line = counts;
        // lastDone starts equal to the file count until a file finishes, so no name is shown
        // before then.
        if (progress.lastDone < m_files.size()) line += " (" + m_files[progress.lastDone].utf8Name + ")";
        // For example, a 60-character line followed by a 55-character one gets 5 blanks; m_width
        // then records 55.
        const size_t blanks = m_width > line.size() ? m_width - line.size() : 0;
        // The carriage return moves back to the start of the line, so each call overwrites the
        // last one.
        std::fprintf(stderr, "\r%s%*s", line.c_str(), static_cast<int>(blanks), "");
        std::fflush(stderr);
        m_width = line.size();
    }
    void End() { std::fputc('\n', stderr); }

private:
    const std::vector<PackageFile>& m_files;
    uint64_t m_totalBytes = 0;
    size_t m_width = 0;
};

// Entry k gets resource ID k, and its table row records that ID, the file's size, the stream's
// length and the code-page name. The streams are taken by value and moved into the resources.
std::vector<Resource> PackageResources(const std::vector<PackageFile>& files,
                                       std::vector<std::vector<uint8_t>> streams) {
    std::vector<Resource> resources;
    std::vector<package::TocEntry> toc;
    std::vector<std::string> utf8Names;
    for (size_t k = 0; k < files.size(); ++k) {
        const uint16_t number = static_cast<uint16_t>(k);
        toc.push_back({number, static_cast<uint32_t>(files[k].size), static_cast<uint32_t>(streams[k].size()), files[k].name});
        utf8Names.push_back(files[k].utf8Name);
        resources.push_back({ResourceString(package::kResourceType), ResourceId(number), package::kResourceLanguage, 0,
                             std::move(streams[k])});
    }
    resources.push_back({ResourceString(package::kResourceType), ResourceString(package::kTocName),
                         package::kResourceLanguage, 0, package::EncodeToc(toc)});
    resources.push_back({ResourceString(package::kResourceType), ResourceString(package::kNameTableName),
                         package::kResourceLanguage, 0, package::EncodeNameTable(utf8Names)});
    return resources;
}

// The stub's own resources as the setup program and its uninstaller carry them.
std::vector<Resource> ProgramResources(const std::vector<uint8_t>& stub, const PackOptions& options) {
    std::vector<Resource> resources;
    try {
        resources = ReadResources(stub);
    } catch (const std::runtime_error& error) {
        throw FileError(options.stub, error.what());
    }
    // This runs after ReadResources, so a stub whose resources cannot be parsed is reported for
    // that reason first.
    CheckStubIsGuiProgram(options.stub, stub);
    // A stub that already carries a package (a setup program used as stub) loses the old one.
    const ResourceName filesType = ResourceString(package::kResourceType);
    // Removed before the caller's edit runs, so the edit never sees an old package.
    resources.erase(std::remove_if(resources.begin(), resources.end(), [&](const Resource& r) { return r.type == filesType; }),
                    resources.end());
    // The edited list is both the setup program's own resources and, through WriteImage, the
    // uninstaller's.
    if (options.editProgramResources) options.editProgramResources(resources);
    return resources;
}

std::vector<uint8_t> WriteImage(const std::vector<uint8_t>& stub, const std::vector<Resource>& resources,
                                const PackOptions& options) {
    try {
        return WriteResources(stub, resources);
    } catch (const std::runtime_error& error) {
        throw FileError(options.stub, error.what());
    }
}

bool ListsUninstaller(const std::vector<PackageFile>& files) {
    return std::any_of(files.begin(), files.end(), [](const PackageFile& file) {
        // Only the listed name is lowercased, so for example "ZorUninstall.exe" matches; the
        // four-iterator std::equal also requires equal lengths.
        return std::equal(file.utf8Name.begin(), file.utf8Name.end(), std::begin(package::kUninstallerName),
                          std::end(package::kUninstallerName) - 1,
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
}

std::vector<PackageFile> WithUninstaller(std::vector<PackageFile> files, std::vector<uint8_t> image,
                                         const PackOptions& options) {
    PackageFile uninstaller;
    uninstaller.name = uninstaller.utf8Name = package::kUninstallerName;
    uninstaller.source = options.stub;
    uninstaller.size = image.size();
    // The image is kept in memory as shared content, so the compressor compresses these bytes and
    // does not read from a path.
    uninstaller.content = std::make_shared<const std::string>(image.begin(), image.end());
    files.push_back(std::move(uninstaller));
    // Checked after the push, so the added uninstaller counts toward the limit; the message gives
    // the listed count without it.
    if (files.size() > package::kMaxEntries) {
        // The error is reported against the first listed file's source, which the tests expect to
        // be the build script.
        throw FileError(files[0].source, "names " + std::to_string(files.size() - 1) + " files; beside the " +
                                             "uninstaller that zorpack adds, a package holds at most " +
                                             std::to_string(package::kMaxEntries - 1));
    }
    return files;
}

}  // namespace

void WritePackage(const std::vector<PackageFile>& listed, const PackOptions& options) {
    // Runs first, so a refused output costs no compression work.
    CheckOutputReplaceable(options.output);
    const std::vector<uint8_t> stub = ReadImage(options.stub);
    std::vector<Resource> resources = ProgramResources(stub, options);
    // The listed files are copied only when an uninstaller is added; otherwise the list is copied
    // as it is.
    const std::vector<PackageFile> files = options.addUninstaller && !ListsUninstaller(listed)
                                               ? WithUninstaller(listed, WriteImage(stub, resources, options), options)
                                               : listed;

    // Built even when progress is hidden; it is shown only through the checks below.
    ProgressLine progressLine(files);
    auto streams = CompressAll(files, [&](const CompressProgress& progress) {
        if (options.showProgress) progressLine.Show(progress);
    });
    if (options.showProgress) progressLine.End();

    // Package resources go after the program's own, which WritePackage has already placed in the
    // list.
    for (Resource& resource : PackageResources(files, std::move(streams))) resources.push_back(std::move(resource));
    // WriteImage is called a second time on the original stub, now with the package included.
    WriteAtomically(options.output, WriteImage(stub, resources, options));
}

}  // namespace zorpack
