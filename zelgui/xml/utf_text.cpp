/*
 * Converts between UTF-8 bytes and wide strings one code point at a time. Decoding a malformed
 * sequence yields U+FFFD. On the wide side, code points at or above 0x10000 are split into or
 * joined from surrogate pairs only when wchar_t is 16 bits, and are stored whole otherwise.
 */
#include "zelgui/xml/utf_text.h"

namespace ZelGui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Chosen at compile time, so the surrogate branches vanish where wchar_t holds whole code points.
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Reads one code point at text[pos]; advances pos past what it consumed.
char32_t DecodeUtf8(const std::string& text, size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    // The number of continuation bytes follows from the lead byte's high bits. A lead byte between
    // 0x80 and 0xBF is itself a continuation byte and gets -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return kReplacement;
    // The mask keeps the lead's payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07 for
    // four-byte sequences. For example, C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // On a truncated or broken sequence, pos stays at the offending byte, so the next call
        // decodes it as a fresh lead instead of losing it.
        if (pos >= text.size() || !IsContinuation(static_cast<unsigned char>(text[pos]))) return kReplacement;
        code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return code;
}

void AppendWide(std::wstring& out, char32_t code) {
    if (kWideIsUtf16 && code >= 0x10000) {
        code -= 0x10000;
        // For example, U+1F600 becomes 0xF600 after the subtraction, which gives a high unit of
        // 0xD800 + 0x3D = 0xD83D and a low unit of 0xDC00 + 0x200 = 0xDE00.
        out += static_cast<wchar_t>(0xD800 + (code >> 10));
        out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
        return;
    }
    out += static_cast<wchar_t>(code);
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    // DecodeUtf8 advances pos itself, by one to four bytes per code point.
    for (size_t pos = 0; pos < text.size();) AppendWide(out, DecodeUtf8(text, pos));
    return out;
}

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size(); ++pos) {
        char32_t code = static_cast<char32_t>(text[pos]);
        // A high surrogate is joined only when a low surrogate follows. Otherwise the single unit
        // is encoded as it stands.
        if (kWideIsUtf16 && IsHighSurrogate(code) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1])) {
            // The pre-increment consumes the low surrogate, so the loop's own increment moves past
            // the pair.
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char32_t>(text[++pos]) - 0xDC00);
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace ZelGui
