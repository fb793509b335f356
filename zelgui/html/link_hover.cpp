/*
 * Finds the first link area containing a point and remembers the hovered link index. Test reports
 * a change only when the index differs from the one the previous call stored.
 */
#include "zelgui/html/link_hover.h"

namespace ZelGui {

const ZelHtmlLinkArea* FindLinkArea(const std::vector<ZelHtmlLinkArea>& areas, int x, int y) {
    for (const ZelHtmlLinkArea& area : areas) {
        if (x >= area.rect.left && x < area.rect.right && y >= area.rect.top && y < area.rect.bottom) return &area;
    }
    return nullptr;
}

ZelHoverChange CZelLinkHover::Test(const std::vector<ZelHtmlLinkArea>& areas, int x, int y) {
    const ZelHtmlLinkArea* area = FindLinkArea(areas, x, y);
    const int hovered = area ? area->index : kNoHoveredLink;
    ZelHoverChange change;
    // Areas of one link share an index, so moving between them is no change.
    change.changed = hovered != m_hovered;
    change.hoveredLink = hovered;
    change.handCursor = area && !area->target.empty();
    m_hovered = hovered;
    return change;
}

}  // namespace ZelGui
