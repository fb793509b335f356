/*
 * Checks the edges of the hit test and a sequence of hover changes over three areas. The first two
 * areas belong to link 0; the third is link 1, whose target is empty.
 */
#include "zelgui/html/link_hover.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

// One link over two lines (index 0) and an empty-target link (index 1).
const std::vector<ZelHtmlLinkArea> kAreas = {
    {{32, 0, 64, 16}, ZelLinkKind::kHref, L"http://x.cn", 0},
    {{0, 21, 96, 37}, ZelLinkKind::kHref, L"http://x.cn", 0},
    {{100, 21, 120, 37}, ZelLinkKind::kHref, L"", 1},
};

TEST(LinkHoverTest, FindsTheAreaUnderThePoint) {
    // Right and bottom edges are exclusive: (64, 0) misses the first area while (63, 15) hits it.
    // (50, 18) lies in the gap between the lines.
    const struct {
        int x, y;
        const ZelHtmlLinkArea* expected;
    } cases[] = {
        {32, 0, &kAreas[0]}, {63, 15, &kAreas[0]}, {64, 0, nullptr},  {31, 8, nullptr},
        {0, 21, &kAreas[1]}, {95, 36, &kAreas[1]}, {50, 18, nullptr}, {110, 30, &kAreas[2]},
    };
    for (const auto& c : cases) EXPECT_EQ(FindLinkArea(kAreas, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(LinkHoverTest, NotifiesOnlyWhenTheHoveredLinkChanges) {
    CZelLinkHover hover;
    // Each step builds on the last one's state. Moving from link 0's first line to its second at
    // (10, 30) is no change. Link 1 changes the index but gets no hand. Repeating a miss reports
    // nothing.
    const struct {
        int x, y;
        bool changed;
        int hovered;
        bool hand;
    } steps[] = {
        {5, 5, false, kNoHoveredLink, false},
        {40, 5, true, 0, true},
        {10, 30, false, 0, true},
        {110, 30, true, 1, false},
        {50, 18, true, kNoHoveredLink, false},
        {50, 18, false, kNoHoveredLink, false},
    };
    for (const auto& s : steps) {
        const ZelHoverChange change = hover.Test(kAreas, s.x, s.y);
        EXPECT_EQ(change.changed, s.changed) << s.x << "," << s.y;
        EXPECT_EQ(change.hoveredLink, s.hovered) << s.x << "," << s.y;
        EXPECT_EQ(change.handCursor, s.hand) << s.x << "," << s.y;
        EXPECT_EQ(hover.HoveredLink(), s.hovered);
    }
}

}  // namespace
}  // namespace ZelGui
