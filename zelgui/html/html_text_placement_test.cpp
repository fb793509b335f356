/*
 * Checks the text rectangle for each alignment source and the wrap width for several style values.
 * Every case uses one fixed client with fixed margins.
 */
#include "zelgui/html/html_text_placement.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

// One row of the placement table; the name is printed when the row fails.
struct PlacementCase {
    const char* name;
    uint32_t style;
    int alignment;
    int layoutWidth, layoutHeight;
    ZelRect expected;
};

// A 280 x 50 client at (10, 20) with margins 4 and 3.
TEST(HtmlTextPlacementTest, AlignmentFromBitsOrFromTheStyle) {
    // Right and bottom subtract the margin from the far edge: x = 290 - 200 - 4 = 86 and y = 70 -
    // 3 - 38 = 29. In the clamped row the size becomes 280 by 50, and the box starts at the
    // margins (14, 23), so it ends at (294, 73).
    const PlacementCase cases[] = {
        {"centre, centre: two lines in 50 pixels", 0, kAlignDefault, 200, 38, {50, 26, 250, 64}},
        {"left, top", 0, kAlignLeft | kAlignTop, 200, 38, {14, 23, 214, 61}},
        {"right, bottom", 0, kAlignRight | kAlignBottom, 200, 38, {86, 29, 286, 67}},
        {"style: left, top", 0, 0, 200, 38, {14, 23, 214, 61}},
        {"style SS_CENTER and SS_CENTERIMAGE", kStaticCenter | kStaticCenterImage, 0, 200, 38, {50, 26, 250, 64}},
        {"style SS_RIGHT", kStaticRight, kAlignTop, 200, 38, {86, 23, 286, 61}},
        {"bits win over the style", kStaticRight, kAlignLeft | kAlignTop, 200, 38, {14, 23, 214, 61}},
        {"clamped to the client", 0, kAlignLeft | kAlignTop, 500, 90, {14, 23, 294, 73}},
    };
    for (const PlacementCase& c : cases) {
        // Client 10..290 by 20..70, horizontal margin 4 and vertical margin 3.
        const ZelHtmlPlacementInput input{{10, 20, 290, 70}, c.style, c.alignment, 4, 3};
        EXPECT_EQ(PlaceHtmlText(input, c.layoutWidth, c.layoutHeight), c.expected) << c.name;
    }
}

TEST(HtmlTextPlacementTest, WrapsToTheClientWidthUnlessTheStyleSaysNot) {
    // 0x50010000 has no bit of 0x0C, so it wraps at 271. kStaticCenter | kStaticRight is 0x3, also
    // outside that mask. Any of 0x4, 0x8 or 0xC turns wrapping off.
    const struct {
        uint32_t style;
        int wrapWidth;
    } cases[] = {{0x50010000, 271}, {0x50010000 | 0x4, 0}, {0x8, 0}, {0xC, 0}, {kStaticCenter | kStaticRight, 271}};
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlWrapWidth({{10, 20, 290, 70}, c.style, kAlignDefault, 4, 3}), c.wrapWidth) << c.style;
    }
}

}  // namespace
}  // namespace ZelGui
