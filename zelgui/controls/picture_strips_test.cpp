/*
 * Checks that a count of zero or less gives one whole-image copy and a positive count gives
 * one-pixel strips of the first column. It also checks that strips are cut to the clip box and
 * window width, however large the count.
 */
#include "zelgui/controls/picture_strips.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

using Rows = std::vector<std::vector<ZelLong>>;

// Flattens each strip to {x, sourceX, width, height} so a whole list compares in one EXPECT_EQ.
Rows AsRows(const std::vector<ZelPictureStrip>& strips) {
    Rows rows;
    for (const ZelPictureStrip& s : strips) rows.push_back({s.x, s.sourceX, s.width, s.height});
    return rows;
}

TEST(PictureStrips, WholeImageOrItsFirstColumnRepeated) {
    const struct {
        int32_t count;
        Rows strips;
    } cases[] = {
        {0, {{0, 0, 40, 12}}},
        {-3, {{0, 0, 40, 12}}},
        {1, {{0, 0, 1, 12}}},
        {3, {{0, 0, 1, 12}, {1, 0, 1, 12}, {2, 0, 1, 12}}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.strips, AsRows(PictureStrips(40, 12, c.count, {0, 40}))) << c.count;
}

// The window is 40 wide; the paint may cover only part of it.
TEST(PictureStrips, OnlyVisibleColumnsAreDrawnWhateverTheCount) {
    // {-500, 1 << 20} clamps first to 0 and end to the width 40, giving 40 strips. {5, {30, 40}}
    // has end min(5, 40, 40) = 5, below first 30, so it gives none. The inverted box {20, 10}
    // gives none as well.
    const struct {
        int32_t count;
        ZelVisibleColumns visible;
        ZelLong firstX, strips;
    } cases[] = {
        {2147483647, {0, 40}, 0, 40},
        {3000000, {-500, 1 << 20}, 0, 40},
        {2147483647, {10, 13}, 10, 3},
        {5, {3, 40}, 3, 2},
        {5, {30, 40}, 0, 0},
        {5, {20, 10}, 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<ZelPictureStrip> strips = PictureStrips(40, 12, c.count, c.visible);
        // The count is asserted first, so the per-index checks below only run over a list of the
        // expected length.
        ASSERT_EQ(static_cast<size_t>(c.strips), strips.size()) << c.count << " from " << c.visible.left;
        if (!strips.empty()) {
            EXPECT_EQ(c.firstX, strips.front().x);
        }
        for (size_t i = 0; i < strips.size(); ++i) {
            EXPECT_EQ(strips.front().x + static_cast<ZelLong>(i), strips[i].x) << "one strip per column";
        }
    }
}

}  // namespace
}  // namespace ZelGui
