/*
 * Lays out a group frame. The title box sits 10 pixels inside a one-pixel inset; the outline is
 * the whole rectangle, or the inset lowered by half the caption height.
 */
#include "zelgui/directui/group_frame_layout.h"

namespace ZelGui {

GroupFrameLayout LayoutGroupFrame(const ZelRect& rect, bool hasCaption, TextExtent caption, int cornerFlag) {
    const ZelRect inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    const int titleLeft = inner.left + kGroupTitleIndent;
    const ZelRect title{titleLeft, inner.top, titleLeft + caption.width, inner.top + caption.height};
    if (!hasCaption && cornerFlag == 0) return {title, rect, false};
    // Integer halving: a caption 13 high lowers the inset's top, 31, by 6 to 37.
    return {title, {inner.left, inner.top + caption.height / 2, inner.right, inner.bottom}, true};
}

}  // namespace ZelGui
