/*
 * Builds the style texts for the link and body rules and stores them in a style sheet under
 * "a:link", "a:hover" and "body".
 */
#include "zelgui/html/static_html_styles.h"

namespace ZelGui {
namespace {

// Six upper-case hexadecimal digits, as "0x%06X" writes them.
std::wstring ColorNumber(ZelColor color) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring number = L"0x";
    // Reads six nibbles from bit 20 down, so 0xFF0000 writes as "0xFF0000" and any bits above bit
    // 23 are dropped.
    for (int shift = 20; shift >= 0; shift -= 4) number += kDigits[(color >> shift) & 0xF];
    return number;
}

}  // namespace

std::wstring LinkStyleText(ZelColor color, bool hovered) {
    return L"color:" + ColorNumber(color) + L"; text-decoration:" + (hovered ? L"underline" : L"none");
}

std::wstring BodyStyleText(ZelColor windowTextColor, const ZelBodyFont& font) {
    std::wstring text = L"font-size:10pt; color:" + ColorNumber(windowTextColor) + L"; font-family:" + font.face +
                        L"; font-weight:" + std::to_wstring(font.weight);
    if (font.italic) text += L"; font-style:italic";
    return text;
}

void ReplaceLinkStyles(CZelHtmlStyleSheet& sheet) {
    // Both link rules use the same colour and differ only in the underline.
    sheet.Replace(L"a:link", LinkStyleText(kStaticHtmlLinkColor, false));
    sheet.Replace(L"a:hover", LinkStyleText(kStaticHtmlLinkColor, true));
}

void ReplaceBodyStyle(CZelHtmlStyleSheet& sheet, ZelColor windowTextColor, const ZelBodyFont& font) {
    sheet.Replace(L"body", BodyStyleText(windowTextColor, font));
}

}  // namespace ZelGui
