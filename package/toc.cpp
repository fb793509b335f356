/*
 * Encodes and decodes the table of contents. Its fixed trailer of count, version and magic sits at
 * the end, where a reader finds it from the tail. Each row is resource number, unpacked size,
 * packed size, name bytes, then name length, so reading backwards meets each length before its
 * name. DecodeToc checks the trailer, then walks the rows from last to first with a
 * BackwardReader, whose every step is bounded by the bytes left.
 */
#include "package/toc.h"

#include <cstring>

namespace package {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Reads four little-endian bytes; callers make sure they lie inside the buffer.
uint32_t GetU32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Reads backwards from the end of the table; every read is bounds-checked
// so that no stored length can reach before the table's start.
class BackwardReader {
public:
    // m_distance counts the bytes already consumed from the end, starting past the 18-byte
    // trailer, so the caller must pass a size of at least kTrailerSize.
    BackwardReader(const uint8_t* data, size_t size) : m_data(data), m_distance(kTrailerSize), m_size(size) {}

    bool U32(uint32_t& value) {
        if (!Step(4)) return false;
        value = GetU32(m_data + m_size - m_distance);
        return true;
    }
    bool Bytes(size_t count, std::string& bytes) {
        if (!Step(count)) return false;
        bytes.assign(reinterpret_cast<const char*>(m_data + m_size - m_distance), count);
        return true;
    }

private:
    bool Step(size_t count) {
        // With m_distance at most m_size the subtraction cannot wrap. For example, size 35 at
        // distance 18 allows 17 more bytes.
        if (count > m_size - m_distance) return false;
        m_distance += count;
        return true;
    }
    const uint8_t* m_data;
    size_t m_distance;
    size_t m_size;
};

}  // namespace

std::vector<uint8_t> EncodeToc(const std::vector<TocEntry>& entries) {
    std::vector<uint8_t> out;
    for (const TocEntry& entry : entries) {
        PutU32(out, entry.resourceNumber);
        PutU32(out, entry.unpackedSize);
        PutU32(out, entry.packedSize);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        // The length follows the name so that the backward reader learns it first.
        PutU32(out, static_cast<uint32_t>(entry.name.size()));
    }
    PutU32(out, static_cast<uint32_t>(entries.size()));
    out.insert(out.end(), kVersion, kVersion + kVersionSize);
    out.insert(out.end(), kMagic, kMagic + kMagicSize);
    return out;
}

Result DecodeToc(const uint8_t* data, size_t size, std::vector<TocEntry>& entries) {
    entries.clear();
    if (size < kTrailerSize) return kPackageDamaged;
    if (std::memcmp(data + size - kMagicSize, kMagic, kMagicSize) != 0) return kPackageDamaged;
    if (std::memcmp(data + size - kMagicSize - kVersionSize, kVersion, kVersionSize) != 0) return kPackageDamaged;
    const uint32_t count = GetU32(data + size - kTrailerSize);
    // An empty package is reported apart from damage, and this is checked before the upper limit.
    if (count == 0) return kPackageEmpty;
    if (count > kMaxEntries) return kPackageDamaged;

    // Rows are filled from the last index down because reading starts at the table's end. Bytes
    // before the first row are not examined.
    std::vector<TocEntry> rows(count);
    BackwardReader reader(data, size);
    for (uint32_t k = count; k-- > 0;) {
        TocEntry& row = rows[k];
        uint32_t nameLength = 0;
        if (!reader.U32(nameLength) || nameLength > kMaxNameBytes || !reader.Bytes(nameLength, row.name) ||
            !reader.U32(row.packedSize) || !reader.U32(row.unpackedSize) || !reader.U32(row.resourceNumber)) {
            return kPackageDamaged;
        }
    }
    // Swapping only on success keeps entries empty after any failure.
    entries.swap(rows);
    return kSuccess;
}

}  // namespace package
