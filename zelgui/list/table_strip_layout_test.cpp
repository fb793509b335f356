/*
 * Checks the strip's layout, hit-testing and selection without a window. Rectangles are worked out
 * from the padding of 8 on each side: widths 30 and 10 give items 46 and 26 wide.
 */
#include "zelgui/list/table_strip_layout.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

TEST(TableStripTest, ItemsLineUpLeftToRightWithPaddingAndFillTheHeight) {
    ZelTableStrip strip;
    // The client starts at x 5 and y 2, so the first item begins there and each item spans the
    // client's height, 2 to 22.
    strip.Layout({30, 10}, {5, 2, 200, 22});
    ASSERT_EQ(2u, strip.ItemRects().size());
    EXPECT_EQ((ZelRect{5, 2, 5 + 30 + 16, 22}), strip.ItemRects()[0]);
    EXPECT_EQ((ZelRect{51, 2, 51 + 10 + 16, 22}), strip.ItemRects()[1]);
}

TEST(TableStripTest, HitTestFindsTheItemUnderThePoint) {
    ZelTableStrip strip;
    // Items cover 0..46 and 46..72, both 0..20 high.
    strip.Layout({30, 10}, {0, 0, 200, 20});
    const struct {
        int x;
        int y;
        int item;
    } cases[] = {{0, 0, 0},
                 {45, 19, 0},
                 {46, 10, 1},
                 {71, 10, 1},
                 {72, 10, kNoTableItem},
                 {10, 20, kNoTableItem},
                 {-1, 5, kNoTableItem}};
    for (const auto& c : cases) EXPECT_EQ(c.item, strip.HitTest(c.x, c.y)) << c.x << "," << c.y;
}

TEST(TableStripTest, SelectionChangesOnlyToAnotherExistingItem) {
    ZelTableStrip strip;
    strip.AddItem(L"a");
    strip.AddItem(L"b");
    EXPECT_EQ(kNoTableItem, strip.Selected());
    // The first selection succeeds. The same index again, an index past the end and kNoTableItem
    // are all refused, and the selection stays 1.
    EXPECT_TRUE(strip.Select(1));
    EXPECT_FALSE(strip.Select(1));
    EXPECT_FALSE(strip.Select(2));
    EXPECT_FALSE(strip.Select(kNoTableItem));
    EXPECT_EQ(1, strip.Selected());
}

}  // namespace
}  // namespace ZelGui
