/*
 * Encodes and decodes the optional UTF-8 name table: a magic, a 32-bit little-endian count, then
 * for each name a 32-bit length and its bytes. EncodeNameTable writes without checking any limit.
 * DecodeNameTable runs Decode over a ForwardReader, which refuses every read past the buffer, and
 * empties the output on any refusal.
 */
#include "package/name_table.h"

#include "package/package_format.h"

namespace package {
namespace {

// Little-endian order: 0x00000102 appends 02 01 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

class ForwardReader {
public:
    ForwardReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool U32(uint32_t& value) {
        if (m_size - m_offset < 4) return false;
        const uint8_t* at = m_data + m_offset;
        value = uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
        m_offset += 4;
        return true;
    }
    bool Bytes(size_t count, std::string& bytes) {
        // m_offset never passes m_size, so the subtraction cannot wrap, and a huge count fails
        // here instead of overflowing an addition.
        if (m_size - m_offset < count) return false;
        bytes.assign(reinterpret_cast<const char*>(m_data + m_offset), count);
        m_offset += count;
        return true;
    }
    bool AtEnd() const { return m_offset == m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_offset = 0;
};

bool Decode(ForwardReader& reader, std::vector<std::string>& names) {
    std::string magic;
    uint32_t count = 0;
    // Limits are checked before resize, so a forged count cannot allocate more than kMaxEntries
    // strings. For example, a table holding one name "ab" is NAM1, 01 00 00 00, 02 00 00 00, a, b:
    // 14 bytes.
    if (!reader.Bytes(kNameTableMagicSize, magic) || magic != kNameTableMagic) return false;
    if (!reader.U32(count) || count > kMaxEntries) return false;
    names.resize(count);
    for (std::string& name : names) {
        uint32_t length = 0;
        if (!reader.U32(length) || length > kMaxUtf8NameBytes || !reader.Bytes(length, name)) return false;
    }
    // Bytes left after the last name make the whole table invalid.
    return reader.AtEnd();
}

}  // namespace

std::vector<uint8_t> EncodeNameTable(const std::vector<std::string>& utf8Names) {
    std::vector<uint8_t> out(kNameTableMagic, kNameTableMagic + kNameTableMagicSize);
    PutU32(out, static_cast<uint32_t>(utf8Names.size()));
    for (const std::string& name : utf8Names) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
    }
    return out;
}

bool DecodeNameTable(const uint8_t* data, size_t size, std::vector<std::string>& utf8Names) {
    ForwardReader reader(data, size);
    // Decode may have filled some names before it failed, and clearing keeps the empty-on-failure
    // rule.
    if (Decode(reader, utf8Names)) return true;
    utf8Names.clear();
    return false;
}

}  // namespace package
