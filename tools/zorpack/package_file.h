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
    // Decodes entry |index| into |sink|; the result says what went wrong.
    package::DecodeResult Decode(size_t index, package::IByteSink& sink) const;

private:
    const Resource& Stream(size_t index) const;

    std::filesystem::path m_file;
    std::vector<Resource> m_resources;
    std::vector<package::TocEntry> m_entries;
};

const char* DescribeDecodeResult(package::DecodeResult result);

}  // namespace zorpack
