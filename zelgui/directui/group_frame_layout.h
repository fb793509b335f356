// The rect element's geometry: the title box 10 pixels in from the left and
// the outline that starts half a title lower, rounded at the top when there is
// a title or the corner flag asks for it. Pure arithmetic, never fails.
#pragma once

#include "zelgui/directui/layout_rect.h"
#include "zelgui/directui/text_extent.h"

namespace ZelGui {

struct GroupFrameLayout {
    LayoutRect title;
    LayoutRect outline;
    bool roundedOutline = false;
};

constexpr int kGroupTitleIndent = 10;
constexpr int kGroupCornerSize = 2;

// |caption| is the measured title, {0, 0} when there is none.
GroupFrameLayout LayoutGroupFrame(const LayoutRect& rect, bool hasCaption, TextExtent caption, int cornerFlag);

}  // namespace ZelGui
