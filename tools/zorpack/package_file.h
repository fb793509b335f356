// Opens a setup program and reads its package the way the program will:
// the table of contents and each entry's stream. Throws FileError when the
// file is not a package or a table row points at a missing resource.
#pragma once

#include <filesystem>
#include <vector>

#include "package/lzma_alone_decoder.h"
#include "package/toc.h"
#include "tools/zorpack/pe_resources.h"

namespace zorpack {

class PackageFileReader {
public:
    explicit PackageFileReader(const std::filesystem::path& file);

    const std::vector<package::TocEntry>& Entries() const { return m_entries; }
    // From the name table when the package has a whole one that fits the
    // table of contents, else converted from |codePage| (std::runtime_error
    // when the bytes are not text there).
    std::string Utf8Name(size_t index, unsigned codePage) const;
    // Decodes entry |index| into |sink|; the result says what went wrong.
    package::DecodeResult Decode(size_t index, package::IByteSink& sink) const;

private:
    const Resource& Stream(size_t index) const;

    std::filesystem::path m_file;
    std::vector<Resource> m_resources;
    std::vector<package::TocEntry> m_entries;
    std::vector<std::string> m_utf8Names;  // empty without a usable name table
};

const char* DescribeDecodeResult(package::DecodeResult result);

}  // namespace zorpack
