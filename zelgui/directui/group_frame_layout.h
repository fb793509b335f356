// The rect element's geometry: the title box 10 pixels in from the left and
// the outline that starts half a title lower, rounded at the top when there is
// a title or the corner flag asks for it. Pure arithmetic, never fails.
#pragma once

#include "zelgui/xml/zel_types.h"
#include "zelgui/directui/text_extent.h"

namespace ZelGui {

struct GroupFrameLayout {
    ZelRect title;
    ZelRect outline;
    bool roundedOutline = false;
};

constexpr int kGroupTitleIndent = 10;
constexpr int kGroupCornerSize = 2;

// |caption| is the measured title, {0, 0} when there is none.
GroupFrameLayout LayoutGroupFrame(const ZelRect& rect, bool hasCaption, TextExtent caption, int cornerFlag);

}  // namespace ZelGui
