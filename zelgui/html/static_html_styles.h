// The style texts the HTML static control puts in place of the built-in
// "body", "a:link" and "a:hover" rules. Pure; the caller supplies the
// system's window-text colour and the font's face, weight and slant.
#pragma once

#include <string>

#include "zelgui/html/html_color.h"
#include "zelgui/html/html_style_sheet.h"

namespace ZelGui {

constexpr ZelColor kStaticHtmlLinkColor = 0xFF0000;  // a COLORREF: pure blue

struct ZelBodyFont {
    std::wstring face;
    int weight = 400;
    bool italic = false;
};

std::wstring LinkStyleText(ZelColor color, bool hovered);
// Always 10 points: the control keeps the markup's sizes independent of the dialog font's height.
std::wstring BodyStyleText(ZelColor windowTextColor, const ZelBodyFont& font);

void ReplaceLinkStyles(CZelHtmlStyleSheet& sheet);
void ReplaceBodyStyle(CZelHtmlStyleSheet& sheet, ZelColor windowTextColor, const ZelBodyFont& font);

}  // namespace ZelGui
