/*
 * Loads a whole program image into memory, reads its resources, and decodes the table of contents
 * resource into entries. It then looks up every entry's stream resource once, so a row that points
 * at a missing resource fails when the file is opened rather than at decode time. A name table is
 * kept only when it decodes to exactly one name per entry; otherwise names are converted from a
 * code page on request. Decode feeds an entry's stored bytes through an in-memory source into the
 * LZMA-alone decoder.
 */
#include "tools/zorpack/package_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "package/name_table.h"
#include "package/package_format.h"
#include "tools/zorpack/codepage.h"
#include "tools/zorpack/file_error.h"

namespace zorpack {
namespace {

// Reads sequentially from a vector it borrows by reference, so the vector must outlive the source;
// in Decode it belongs to the reader's m_resources.
class MemorySource : public package::IByteSource {
public:
    explicit MemorySource(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    size_t ReadBytes(void* buffer, size_t size) override {
        // Takes the smaller of the request and what remains, so m_position never passes the end
        // and a read at the end returns 0.
        const size_t count = std::min(size, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        return count;
    }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_position = 0;
};

}  // namespace

PackageFileReader::PackageFileReader(const std::filesystem::path& file) : m_file(file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        m_resources = ReadResources(image);
    } catch (const std::runtime_error& error) {
        // Parse errors from the resource reader are rethrown with the file's path attached.
        throw FileError(file, error.what());
    }
    const ResourceName type = ResourceString(package::kResourceType);
    const ResourceName tocName = ResourceString(package::kTocName);
    const auto toc = std::find_if(m_resources.begin(), m_resources.end(),
                                  [&](const Resource& r) { return r.type == type && r.name == tocName; });
    if (toc == m_resources.end()) throw FileError(file, "has no package (no table of contents)");
    const package::Result result = package::DecodeToc(toc->data.data(), toc->data.size(), m_entries);
    if (result == package::kPackageDamaged) throw FileError(file, "its table of contents is damaged");
    // The returned resource is discarded: the call is made only for its throw on a row without a
    // stream.
    for (size_t k = 0; k < m_entries.size(); ++k) Stream(k);

    const ResourceName namesName = ResourceString(package::kNameTableName);
    const auto names = std::find_if(m_resources.begin(), m_resources.end(),
                                    [&](const Resource& r) { return r.type == type && r.name == namesName; });
    if (names != m_resources.end() && package::DecodeNameTable(names->data.data(), names->data.size(), m_utf8Names) &&
        m_utf8Names.size() != m_entries.size()) {
        m_utf8Names.clear();
    }
}

std::string PackageFileReader::Utf8Name(size_t index, unsigned codePage) const {
    // The index is not range-checked and must be below Entries().size().
    return m_utf8Names.empty() ? CodePageToUtf8(m_entries[index].name, codePage) : m_utf8Names[index];
}

package::DecodeResult PackageFileReader::Decode(size_t index, package::IByteSink& sink) const {
    MemorySource source(Stream(index).data);
    return package::DecodeLzmaAlone(source, sink);
}

const Resource& PackageFileReader::Stream(size_t index) const {
    const ResourceName type = ResourceString(package::kResourceType);
    // Only the low 16 bits of the row's number are used as the resource ID; for example 0x10005
    // looks up ID 5.
    const ResourceName id = ResourceId(static_cast<uint16_t>(m_entries[index].resourceNumber & 0xFFFF));
    const auto found = std::find_if(m_resources.begin(), m_resources.end(),
                                    [&](const Resource& r) { return r.type == type && r.name == id; });
    if (found == m_resources.end()) {
        throw FileError(m_file, "entry " + std::to_string(index) + " (" + m_entries[index].name + ") has no resource");
    }
    return *found;
}

const char* DescribeDecodeResult(package::DecodeResult result) {
    switch (result) {
        case package::DecodeResult::kOk: return "ok";
        case package::DecodeResult::kBadHeader: return "its stream header is damaged";
        case package::DecodeResult::kCorrupt: return "its compressed data is damaged";
        case package::DecodeResult::kWrongLength: return "it decodes to the wrong length";
        case package::DecodeResult::kWriteFailed: return "it cannot be written";
        case package::DecodeResult::kOutOfMemory: return "out of memory";
    }
    // Reached only for a value outside the listed enumerators.
    return "unknown failure";
}

}  // namespace zorpack
