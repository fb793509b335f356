/*
 * Table-driven tests of the wrapping arithmetic with a fixed measurement callback. Further checks
 * confirm that single-line text is never measured, that a per-line count of 0 gives one whole
 * line, and that cutting stops before a top would pass INT_MAX.
 */
#include "zelgui/directui/wrapped_text_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

using Lines = std::vector<WrappedTextLine>;

struct WrapCase {
    const char* name;
    size_t textLength;
    int rectWidth;
    TextExtent character;
    Lines expected;
};

// The rectangle's top is 30; a full-width character measures 12 x 14 unless
// the case says otherwise, so the line step is 18.
const WrapCase kWrapCases[] = {
    {"25 characters, room for 10", 25, 125, {12, 14}, {{0, 10, 30}, {10, 10, 48}, {20, 5, 66}}},
    {"exactly 10: whole", 10, 120, {12, 14}, {{0, 10, 30}}},
    {"fewer than fit: whole", 3, 120, {12, 14}, {{0, 3, 30}}},
    {"20 for 10: an empty last line", 20, 125, {12, 14}, {{0, 10, 30}, {10, 10, 48}, {20, 0, 66}}},
    {"11 for 10", 11, 120, {12, 14}, {{0, 10, 30}, {10, 1, 48}}},
    {"one per line", 3, 12, {12, 14}, {{0, 1, 30}, {1, 1, 48}, {2, 1, 66}, {3, 0, 84}}},
    {"not one fits: whole, once", 25, 11, {12, 14}, {{0, 25, 30}}},
    {"zero-width rectangle", 25, 0, {12, 14}, {{0, 25, 30}}},
    {"negative-width rectangle", 25, -40, {12, 14}, {{0, 25, 30}}},
    {"character measures 0 wide", 25, 120, {0, 14}, {{0, 25, 30}}},
    {"character measures negative", 25, 120, {-3, 14}, {{0, 25, 30}}},
    {"empty text", 0, 120, {12, 14}, {{0, 0, 30}}},
    {"zero-height character still steps by the gap", 5, 24, {12, 0}, {{0, 2, 30}, {2, 2, 34}, {4, 1, 38}}},
};

TEST(WrappedTextLayoutTest, CutsLinesByMeasuredWidth) {
    for (const WrapCase& c : kWrapCases) {
        // The rectangle spans 40 to 40 + rectWidth with its top at 30. With 12-wide characters, a
        // width of 125 fits 10 per line, so 25 characters give lines of 10, 10 and 5 at tops 30,
        // 48 and 66.
        const ZelRect rect{40, 30, 40 + c.rectWidth, 300};
        EXPECT_EQ(LayoutWrappedText(c.textLength, rect, false, [&] { return c.character; }), c.expected) << c.name;
    }
}

TEST(WrappedTextLayoutTest, SingleLineIsWholeAndUnmeasured) {
    int measured = 0;
    const Lines lines = LayoutWrappedText(25, {0, 5, 10, 50}, true, [&] {
        // Counting the calls proves the callback is never asked for single-line text.
        ++measured;
        return TextExtent{1, 1};
    });
    EXPECT_EQ(lines, (Lines{{0, 25, 5}}));
    EXPECT_EQ(measured, 0);
}

TEST(WrappedTextLayoutTest, CutIntoLinesOfZeroIsOneWholeLine) {
    EXPECT_EQ(CutIntoLines(7, 0, 3, 18), (Lines{{0, 7, 3}}));
    // A text exactly perLine long ends with an empty line, because CutIntoLines keeps cutting
    // while perLine characters remain.
    EXPECT_EQ(CutIntoLines(7, 7, 3, 18), (Lines{{0, 7, 3}, {7, 0, 21}}));
}

TEST(WrappedTextLayoutTest, LinesStopAtTheLastCoordinate) {
    // After the line at 2147483630, adding the step of 30 would pass INT_MAX. Cutting therefore
    // returns early, with only two lines for the nine characters.
    EXPECT_EQ(CutIntoLines(9, 3, 2147483600, 30), (Lines{{0, 3, 2147483600}, {3, 3, 2147483630}}))
        << "a line below the last coordinate could never show";
}

}  // namespace
}  // namespace ZelGui
