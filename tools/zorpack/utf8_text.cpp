/*
 * Decodes UTF-8 one character at a time through Decode, which each public function except
 * HasNonAscii relies on. IsValidUtf8 and Utf8ToUtf16 walk the text by the length Decode reports,
 * and Utf8CharLength returns only that length. A bad sequence decodes as kInvalid with length 1,
 * so a walk always advances and a stray byte counts as one character.
 */
#include "tools/zorpack/utf8_text.h"

#include <stdexcept>

namespace zorpack {
namespace {

// Sentinel above every accepted code point (the largest is 0x10FFFF), so it never equals a decoded
// value.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The length comes from the lead byte's high bits. It is 0 for a continuation byte (10xxxxxx) or a
// lead of 0xF8 and above.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The code point at |offset| and its length, or kInvalid with length 1.
char32_t Decode(const std::string& text, size_t offset, size_t& length) {
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const unsigned char lead = static_cast<unsigned char>(text[offset]);
    length = SequenceLength(lead);
    if (length == 1) return lead;
    if (length == 0 || offset + length > text.size()) {
        length = 1;
        return kInvalid;
    }
    // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
    // four. Example: 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[offset + k]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return kInvalid;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // kSmallest[length] rejects overlong forms. For example, 0xC0 0x80 decodes to 0, which is
    // below 0x80.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        length = 1;
        return kInvalid;
    }
    return code;
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
    for (size_t offset = 0, length = 0; offset < text.size(); offset += length) {
        if (Decode(text, offset, length) == kInvalid) return false;
    }
    return true;
}

bool HasNonAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return true;
    }
    return false;
}

size_t Utf8CharLength(const std::string& text, size_t offset) {
    size_t length = 0;
    Decode(text, offset, length);
    return length;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string wide;
    for (size_t offset = 0, length = 0; offset < text.size(); offset += length) {
        const char32_t code = Decode(text, offset, length);
        if (code == kInvalid) throw std::runtime_error("is not valid UTF-8");
        if (code < 0x10000) {
            wide.push_back(static_cast<char16_t>(code));
        } else {
            // Surrogate pair example: 0x1F600 - 0x10000 = 0xF600, which gives 0xD83D from its high
            // 10 bits and 0xDE00 from its low 10 bits.
            wide.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
    }
    return wide;
}

}  // namespace zorpack
