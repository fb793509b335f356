/*
 * Checks the planned lines by the pixels they cover against hand-built outlines and rows, and
 * checks the gradient flag, the area and the text rectangle.
 */
#include "zelgui/controls/label_paint.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace ZelGui {
namespace {

using Pixels = std::set<std::pair<ZelLong, ZelLong>>;

// The pixels the lines cover, each drawn up to but not including its end.
Pixels Covered(const std::vector<ZelLine>& lines) {
    Pixels covered;
    // Lines with equal y are taken as horizontal and all others as vertical along x0, which covers
    // every line the plan emits.
    for (const ZelLine& line : lines) {
        if (line.y0 == line.y1) {
            for (ZelLong x = line.x0; x < line.x1; ++x) covered.insert({x, line.y0});
        } else {
            for (ZelLong y = line.y0; y < line.y1; ++y) covered.insert({line.x0, y});
        }
    }
    return covered;
}

// Every pixel on the one-pixel edge of the rectangle [left, right) x [top, bottom).
Pixels Outline(ZelLong left, ZelLong top, ZelLong right, ZelLong bottom) {
    Pixels outline;
    for (ZelLong x = left; x < right; ++x) outline.insert({x, top}), outline.insert({x, bottom - 1});
    for (ZelLong y = top; y < bottom; ++y) outline.insert({left, y}), outline.insert({right - 1, y});
    return outline;
}

Pixels Rows(ZelLong left, ZelLong right, std::initializer_list<ZelLong> rows) {
    Pixels covered;
    for (ZelLong y : rows) {
        for (ZelLong x = left; x < right; ++x) covered.insert({x, y});
    }
    return covered;
}

// Client height 10 leaves an area of rows 0 to 8: the frame outlines those rows and the rules take
// rows 0 and 9. Styles 8 and 4 add no lines, and style 3 gives both sets.
TEST(LabelPaint, LinesOfFrameAndRulesInsideTheClientLessItsLastRow) {
    const ZelRect client{0, 0, 20, 10};
    const struct {
        int32_t style;
        Pixels covered;
    } cases[] = {
        {0, {}},
        {8, {}},
        {4, {}},
        {1, Outline(0, 0, 20, 9)},
        {2, Rows(0, 20, {0, 9})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.covered, Covered(PlanLabelPaint(client, c.style).lines)) << c.style;
    }
    Pixels both = Outline(0, 0, 20, 9);
    const Pixels rules = Rows(0, 20, {0, 9});
    both.insert(rules.begin(), rules.end());
    EXPECT_EQ(both, Covered(PlanLabelPaint(client, 3).lines));
}

// Style 4 sets the gradient and style 11 lacks that bit; the 100 x 20 client gives the text
// rectangle {4, 0, 99, 18}.
TEST(LabelPaint, GradientAreaAndTextRectangle) {
    const ZelLabelPaint plan = PlanLabelPaint(ZelRect{0, 0, 100, 20}, 4);
    EXPECT_TRUE(plan.gradient);
    EXPECT_EQ(19, plan.area.bottom);
    EXPECT_EQ(100, plan.area.right);
    EXPECT_FALSE(PlanLabelPaint(ZelRect{0, 0, 100, 20}, 11).gradient);

    const ZelRect text = plan.text;
    EXPECT_EQ((std::vector<ZelLong>{4, 0, 99, 18}), (std::vector<ZelLong>{text.left, text.top, text.right, text.bottom}));
}

}  // namespace
}  // namespace ZelGui
