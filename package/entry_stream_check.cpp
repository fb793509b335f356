/*
 * Two start-time checks over raw package bytes. One matches an entry name against the setup
 * script's name without regard to ASCII case. The other checks an LZMA-alone stream's header in
 * header order: the properties byte, a four-byte little-endian dictionary size, the eight-byte
 * unpacked size at kLzmaPropsSize, and the first coded byte at kLzmaHeaderSize.
 */
#include "package/entry_stream_check.h"

#include "package/package_format.h"

namespace package {
namespace {

// lc < 9, lp < 5, pb < 5, packed into one byte as (pb * 5 + lp) * 9 + lc.
constexpr uint8_t kPropertiesLimit = 9 * 5 * 5;
constexpr uint32_t kMaxDictionarySize = 1u << 30;
// The range coder's first byte, always written as zero.
constexpr size_t kCoderStartSize = 5;

uint64_t LittleEndian(const uint8_t* bytes, size_t count) {
    uint64_t value = 0;
    // Reads from the last byte down, so bytes[0] ends as the low byte; {0x00,0x00,0x00,0x80} gives
    // 0x80000000.
    for (size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

}  // namespace

bool IsSetupScriptEntry(const std::wstring& name) {
    const std::string expected = kSetupScriptName;
    if (name.size() != expected.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        // Only the name's A-Z are lowered, and kSetupScriptName is compared as is, so "SETUP.XML"
        // matches.
        if (AsciiLower(name[i]) != static_cast<wchar_t>(expected[i])) return false;
    }
    return true;
}

bool IsPlausibleEntryStream(const uint8_t* stream, size_t size, uint64_t unpackedSize, uint32_t packedSize) {
    // The size must equal the table's packed size and cover the header plus the coder's five
    // starting bytes.
    if (!stream || size != packedSize || size < kLzmaHeaderSize + kCoderStartSize) return false;
    if (stream[0] >= kPropertiesLimit) return false;
    if (LittleEndian(stream + 1, 4) > kMaxDictionarySize) return false;
    return LittleEndian(stream + kLzmaPropsSize, 8) == unpackedSize && stream[kLzmaHeaderSize] == 0;
}

}  // namespace package
