/*
 * Parses attribute text into numbers. Decimal text goes through a 64-bit saturating reader and is
 * then clamped or truncated to 32 bits. Hexadecimal text goes through a reader that saturates at
 * 32 bits. Layout coordinates are clamped to kFarthestLayoutPixel.
 */
#include "zelgui/xml/attr_notation.h"

#include <cwctype>
#include <limits>

namespace ZelGui {
namespace {

size_t SkipSpace(const std::wstring& text, size_t pos) {
    while (pos < text.size() && std::iswspace(text[pos])) ++pos;
    return pos;
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Decimal digits from pos as a saturating 64-bit signed value.
int64_t ParseDecimal64(const std::wstring& text) {
    size_t pos = SkipSpace(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == L'-' || text[pos] == L'+')) negative = text[pos++] == L'-';
    uint64_t magnitude = 0;
    // A negative limit of 2^63 lets the text reach INT64_MIN exactly; positive values stop at
    // INT64_MAX.
    const uint64_t limit = negative ? uint64_t{1} << 63 : std::numeric_limits<int64_t>::max();
    for (; pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'; ++pos) {
        const unsigned digit = text[pos] - L'0';
        // The test asks whether magnitude * 10 + digit would pass limit without computing it; once
        // the limit is reached, every further digit keeps the value there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// Hexadecimal digits from pos, saturating at 32 bits; digitCount says how many were read.
ZelDword ParseHex32(const std::wstring& text, size_t pos, size_t& digitCount) {
    uint64_t value = 0;
    digitCount = 0;
    for (; pos < text.size() && HexDigit(text[pos]) >= 0; ++pos, ++digitCount) {
        value = value * 16 + HexDigit(text[pos]);
        // Capping after every digit keeps the 64-bit value from wrapping, so "0xffffffffff" gives
        // 0xFFFFFFFF.
        if (value > 0xFFFFFFFFu) value = 0xFFFFFFFFu;
    }
    return static_cast<ZelDword>(value);
}

}  // namespace

int32_t ParseDecimalInt(const std::wstring& text) {
    const int64_t value = ParseDecimal64(text);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

ZelDword ParseStyleWord(const std::wstring& text) {
    // Hex needs the prefix at position 0 and a third character; "0x" alone or " 0x10" is read as
    // decimal and gives 0.
    if (text.size() >= 3 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        size_t digitCount = 0;
        return ParseHex32(text, 2, digitCount);
    }
    // Negative decimals keep their two's-complement low word: "-1" gives 0xFFFFFFFF.
    return static_cast<ZelDword>(static_cast<uint64_t>(ParseDecimal64(text)) & 0xFFFFFFFFu);
}

bool ParseColor(const std::wstring& text, ZelDword& colour) {
    if (text.empty()) {
        colour = 0;
        return true;
    }
    size_t pos = SkipSpace(text, 0);
    // The prefix match is case-sensitive, so "0X" fails here; compare also fails when fewer than
    // two characters remain.
    if (text.compare(pos, 2, L"0x") != 0) return false;
    pos = SkipSpace(text, pos + 2);
    size_t digitCount = 0;
    const ZelDword value = ParseHex32(text, pos, digitCount);
    // Text after the last hex digit is ignored.
    if (digitCount == 0) return false;
    colour = value;
    return true;
}

int32_t LayoutCoordinate(int64_t coordinate) {
    if (coordinate > kFarthestLayoutPixel) return kFarthestLayoutPixel;
    if (coordinate < -kFarthestLayoutPixel) return -kFarthestLayoutPixel;
    return static_cast<int32_t>(coordinate);
}

}  // namespace ZelGui
