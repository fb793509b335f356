/*
 * Parses font description text into its fields. The face is the text before the first comma, cut
 * to kMaxFaceLength. The charset name between the first two commas is looked up without regard to
 * case. The rest is scanned as up to five comma-separated integers for height, width, weight,
 * italic and underline. Fields the scan does not reach stay 0, and a weight of 0 becomes 400.
 */
#include "zelgui/xml/font_data.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "zelgui/xml/attr_notation.h"

namespace ZelGui {
namespace {

constexpr int32_t kNormalWeight = 400;
constexpr size_t kScannedFieldCount = 5;

const std::pair<const wchar_t*, uint8_t> kCharsets[] = {
    {L"DEFAULT_CHARSET", 1},       {L"ANSI_CHARSET", 0},        {L"BALTIC_CHARSET", 186},
    {L"CHINESEBIG5_CHARSET", 136}, {L"EASTEUROPE_CHARSET", 238}, {L"GB2312_CHARSET", 134},
    {L"GREEK_CHARSET", 161},       {L"HANGUL_CHARSET", 129},    {L"MAC_CHARSET", 77},
    {L"THAI_CHARSET", 222},        {L"OEM_CHARSET", 255},       {L"RUSSIAN_CHARSET", 204},
    {L"SHIFTJIS_CHARSET", 128},    {L"SYMBOL_CHARSET", 2},      {L"TURKISH_CHARSET", 162},
    {L"VIETNAMESE_CHARSET", 163},  {L"JOHAB_CHARSET", 130},     {L"ARABIC_CHARSET", 178},
    {L"HEBREW_CHARSET", 177},
};

bool EqualsIgnoringCase(const std::wstring& a, const wchar_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    }
    // Both strings must end together, so "GB2312" and "GB2312_CHARSETX" do not match
    // "GB2312_CHARSET".
    return i == a.size() && !b[i];
}

// Scans " %d , %d , ..." into fields until a number or a comma is missing.
void ScanNumbers(const std::wstring& text, int32_t* fields[kScannedFieldCount]) {
    size_t pos = 0;
    // Fields read before a stop keep their values; later ones are not written.
    for (size_t i = 0; i < kScannedFieldCount; ++i) {
        while (pos < text.size() && std::iswspace(text[pos])) ++pos;
        size_t end = pos;
        if (end < text.size() && (text[end] == L'-' || text[end] == L'+')) ++end;
        const size_t digitsStart = end;
        while (end < text.size() && std::iswdigit(text[end])) ++end;
        // A sign without digits, or no number at all, ends the scan.
        if (end == digitsStart) return;
        *fields[i] = ParseDecimalInt(text.substr(pos, end - pos));
        pos = end;
        while (pos < text.size() && std::iswspace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] != L',') return;
        ++pos;
    }
}

}  // namespace

uint8_t CharsetFromName(const std::wstring& name) {
    for (const auto& [charsetName, value] : kCharsets) {
        if (EqualsIgnoringCase(name, charsetName)) return value;
    }
    return kDefaultCharset;
}

ZelFontData ParseFontData(const std::wstring& data) {
    const size_t faceEnd = data.find(L',');
    if (faceEnd == std::wstring::npos) return ZelFontData();
    const size_t charsetEnd = data.find(L',', faceEnd + 1);
    if (charsetEnd == std::wstring::npos) return ZelFontData();

    ZelFontData font;
    int32_t italic = 0;
    int32_t underline = 0;
    int32_t* fields[kScannedFieldCount] = {&font.height, &font.width, &font.weight, &italic, &underline};
    // For "14,x,700" the scan stores 14 as height and then stops at "x", so the 700 is never read.
    ScanNumbers(data.substr(charsetEnd + 1), fields);
    // Only the low 8 bits are kept: 256 gives 0 and 257 gives 1.
    font.italic = static_cast<uint8_t>(italic);
    font.underline = static_cast<uint8_t>(underline);
    font.face = data.substr(0, std::min(faceEnd, kMaxFaceLength));
    font.charset = CharsetFromName(data.substr(faceEnd + 1, charsetEnd - faceEnd - 1));
    // Covers an explicit 0 as well as a weight the scan never reached.
    if (font.weight == 0) font.weight = kNormalWeight;
    return font;
}

}  // namespace ZelGui
