// Hit testing of the laid-out link areas and the hovered-link state that
// survives layouts. Pure; points are in the text area's pixels. A point over
// no link finds nothing.
#pragma once

#include <vector>

#include "zelgui/html/html_display_list.h"

namespace ZelGui {

constexpr int kNoHoveredLink = -2;

// The first area containing the point (left/top inclusive), or null.
const ZelHtmlLinkArea* FindLinkArea(const std::vector<ZelHtmlLinkArea>& areas, int x, int y);

struct ZelHoverChange {
    bool changed = false;  // notify the control with the new index
    int hoveredLink = kNoHoveredLink;
    bool handCursor = false;  // the point is over a link with a target
};

class CZelLinkHover {
public:
    int HoveredLink() const { return m_hovered; }
    ZelHoverChange Test(const std::vector<ZelHtmlLinkArea>& areas, int x, int y);

private:
    int m_hovered = kNoHoveredLink;
};

}  // namespace ZelGui
