// The drawing state of the markup at one point of the text: font, colours,
// decorations, alignment, and the link the text belongs to. A plain value
// saved and restored around tags; nothing to own, nothing to fail.
#pragma once

#include <string>

#include "zelgui/html/html_color.h"

namespace ZelGui {

enum class ZelHorizontalAlign { kLeft = 0, kCenter = 1, kRight = 2, kJustify = 3 };
enum class ZelVerticalAlign { kBaseline, kTop, kCenter, kBottom };
enum class ZelTextTransform { kNone, kUppercase, kLowercase, kCapitalize };

constexpr int kNormalWeight = 400;
constexpr int kNoLink = -1;

struct ZelHtmlFont {
    std::wstring face = L"Verdana";
    int height = 13;  // pixels, the cell height
    int weight = kNormalWeight;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

inline bool operator<(const ZelHtmlFont& a, const ZelHtmlFont& b) {
    if (a.face != b.face) return a.face < b.face;
    if (a.height != b.height) return a.height < b.height;
    if (a.weight != b.weight) return a.weight < b.weight;
    if (a.italic != b.italic) return a.italic < b.italic;
    if (a.underline != b.underline) return a.underline < b.underline;
    return a.strikeout < b.strikeout;
}

inline bool operator==(const ZelHtmlFont& a, const ZelHtmlFont& b) { return !(a < b) && !(b < a); }

struct ZelHtmlState {
    ZelHtmlFont font;
    ZelColor textColor = 0;
    ZelColor backgroundColor = MakeZelColor(255, 255, 255);
    bool opaqueBackground = false;
    ZelHorizontalAlign horizontalAlign = ZelHorizontalAlign::kLeft;
    ZelVerticalAlign verticalAlign = ZelVerticalAlign::kBaseline;
    ZelTextTransform textTransform = ZelTextTransform::kNone;
    int linkIndex = kNoLink;
};

}  // namespace ZelGui
