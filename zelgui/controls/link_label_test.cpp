#include "zelgui/controls/link_label.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

TEST(LinkLabel, AlignmentStyleShiftsTheMeasuredLabelAndChoosesTheFormat) {
    const ZelRect client{0, 0, 100, 20};
    const ZelRect measured{0, 0, 30, 14};
    const struct {
        ZelDword style;
        ZelLong left;
        uint32_t format;
    } cases[] = {
        {0x0, 0, 0x10},           // left: word break only
        {0x1, 35, 0x11},          // SS_CENTER: half the free width
        {0x2, 70, 0x12},          // SS_RIGHT: the whole free width
        {0x50000000, 0, 0x10},    // window bits do not align
    };
    for (const auto& c : cases) {
        const ZelRect placed = PlaceLinkLabel(client, measured, c.style);
        EXPECT_EQ((std::vector<ZelLong>{c.left, 0, c.left + 30, 14}),
                  (std::vector<ZelLong>{placed.left, placed.top, placed.right, placed.bottom}))
            << c.style;
        EXPECT_EQ(c.format, LinkTextFormat(c.style)) << c.style;
    }
}

TEST(LinkLabel, AnEmptyLabelStaysEmpty) {
    const ZelRect placed = PlaceLinkLabel(ZelRect{0, 0, 100, 20}, ZelRect{0, 0, 0, 0}, 0);
    EXPECT_EQ(placed.left, placed.right);
}

}  // namespace
}  // namespace ZelGui
