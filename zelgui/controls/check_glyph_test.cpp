/*
 * Tests the glyph against a drawn pixel pattern, the box position for several client heights, and
 * the colour sets for both enabled states.
 */
#include "zelgui/controls/check_glyph.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace ZelGui {
namespace {

// The tick as the pixel pattern it must be, one string per row of the box.
const char* const kTickRows[] = {
    ".............",  // 0
    ".............",  // 1
    ".............",  // 2
    ".........#...",  // 3
    "........##...",  // 4
    "...#...###...",  // 5
    "...##.###....",  // 6
    "...#####.....",  // 7
    "....###......",  // 8
    ".....#.......",  // 9
    ".............",  // 10
    ".............",  // 11
    ".............",  // 12
};

// Expands each tick column into box-relative pixels, so the result can be compared with the
// pattern wherever the box sits.
std::set<std::pair<ZelLong, ZelLong>> TickPixels(const ZelCheckGlyph& glyph) {
    std::set<std::pair<ZelLong, ZelLong>> pixels;
    for (const ZelTickColumn& column : glyph.tick) {
        for (ZelLong y = column.top; y < column.bottom; ++y) pixels.insert({column.x - glyph.box.left, y - glyph.box.top});
    }
    return pixels;
}

// Collects every '#' of the pattern as an (x, y) pair; a client left of 5 makes the comparison
// depend on subtracting the box's left.
TEST(CheckGlyph, TickIsTheDrawnPatternInsideTheBox) {
    std::set<std::pair<ZelLong, ZelLong>> expected;
    for (ZelLong y = 0; y < kCheckBoxSize; ++y) {
        for (ZelLong x = 0; x < kCheckBoxSize; ++x) {
            if (kTickRows[y][x] == '#') expected.insert({x, y});
        }
    }
    EXPECT_EQ(expected, TickPixels(CheckGlyphOf(ZelRect{5, 0, 100, 20}, true, true)));
    EXPECT_TRUE(CheckGlyphOf(ZelRect{5, 0, 100, 20}, true, false).tick.empty());
}

// The box top is client height / 2 - 7, truncated: 30 gives 15 - 7 = 8, and the odd height 13
// gives the same as 12.
TEST(CheckGlyph, BoxSitsAtTheLeftCentredOnTheHeight) {
    const struct {
        ZelLong height;
        ZelLong top;
    } cases[] = {{20, 3}, {12, -1}, {13, -1}, {30, 8}};
    for (const auto& c : cases) {
        const ZelRect box = CheckGlyphOf(ZelRect{2, 0, 100, c.height}, true, false).box;
        EXPECT_EQ((std::vector<ZelLong>{2, c.top, 15, c.top + 13}),
                  (std::vector<ZelLong>{box.left, box.top, box.right, box.bottom}))
            << c.height;
    }
    // The caption starts kCheckCaptionIndent past the client's left: 2 + 17.
    EXPECT_EQ(19, CheckCaptionRect(ZelRect{2, 0, 100, 20}).left);
}

TEST(CheckGlyph, ColoursFollowTheEnabledState) {
    const ZelCheckGlyph enabled = CheckGlyphOf(ZelRect{0, 0, 50, 20}, true, true);
    EXPECT_EQ((std::vector<ZelDword>{0x0080511C, 0x00FDFDFD, 0x0021A121}),
              (std::vector<ZelDword>{enabled.penColor, enabled.brushColor, enabled.tickColor}));
    const ZelCheckGlyph disabled = CheckGlyphOf(ZelRect{0, 0, 50, 20}, false, true);
    EXPECT_EQ((std::vector<ZelDword>{0x00BBC8CA, 0x00FFFFFF, 0x00BBC8CA}),
              (std::vector<ZelDword>{disabled.penColor, disabled.brushColor, disabled.tickColor}));
    // Disabling changes only the colours; the tick shape stays the same.
    EXPECT_EQ(TickPixels(enabled), TickPixels(disabled));
}

}  // namespace
}  // namespace ZelGui
