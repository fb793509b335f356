#include "zelgui/controls/picture_strips.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

using Rows = std::vector<std::vector<ZelLong>>;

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
    for (const auto& c : cases) EXPECT_EQ(c.strips, AsRows(PictureStrips(40, 12, c.count))) << c.count;
}

}  // namespace
}  // namespace ZelGui
