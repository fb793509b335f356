// The caption's hit testing: buttons first (creation order), then the icon,
// then the caption band; anything else is left to the system's default.
// Pure; "no decision" is an empty result, never a failure.
#pragma once

#include <optional>
#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

struct CaptionHitTarget {
    ZelRect rect;
    int hitCode = 0;
};

// x and y relative to the window's top-left corner.
std::optional<int> CaptionHitTest(const std::vector<CaptionHitTarget>& buttons, const ZelRect& iconRect, int x,
                                  int y);

bool RectHolds(const ZelRect& rect, int x, int y);

}  // namespace ZelGui
