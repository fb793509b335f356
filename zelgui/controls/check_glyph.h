// The drawn check box's glyph: a 13 x 13 box centred on the client height at
// the left edge, its colours by enabled state, and the tick's one-pixel columns
// when checked. A plain decision: nothing owned, nothing to fail.
#pragma once

#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

constexpr ZelLong kCheckBoxSize = 13;
constexpr ZelLong kCheckCaptionIndent = 17;

// One column of the tick: pixels (x, top) to (x, bottom - 1).
struct ZelTickColumn {
    ZelLong x, top, bottom;
};

struct ZelCheckGlyph {
    ZelRect box;
    ZelDword penColor;
    ZelDword brushColor;
    ZelDword tickColor;
    std::vector<ZelTickColumn> tick;  // empty when unchecked
};

ZelCheckGlyph CheckGlyphOf(const ZelRect& client, bool enabled, bool checked);

// The caption's rectangle, beside the box.
ZelRect CheckCaptionRect(const ZelRect& client);

}  // namespace ZelGui
