/*
 * Checks LayoutGroupFrame on one rectangle across the combinations of caption and corner flag,
 * comparing the title, outline and rounded flag for each case.
 */
#include "zelgui/directui/group_frame_layout.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

struct GroupCase {
    const char* name;
    bool hasCaption;
    TextExtent caption;
    int cornerFlag;
    GroupFrameLayout expected;
};

// The element's rectangle is (20, 30, 220, 130): inner (21, 31, 219, 129).
const GroupCase kGroupCases[] = {
    {"no caption, square: the full rectangle", false, {0, 0}, 0, {{31, 31, 31, 31}, {20, 30, 220, 130}, false}},
    {"caption: rounded, half a line lower", true, {48, 13}, 0, {{31, 31, 79, 44}, {21, 37, 219, 129}, true}},
    {"no caption but rounded", false, {0, 0}, 1, {{31, 31, 31, 31}, {21, 31, 219, 129}, true}},
    {"caption and rounded", true, {10, 12}, 5, {{31, 31, 41, 43}, {21, 37, 219, 129}, true}},
};

TEST(GroupFrameLayoutTest, TitleAndOutline) {
    for (const GroupCase& c : kGroupCases) {
        // Worked through: the inset left is 21, so the title starts at 31; a 48 x 13 caption ends
        // at (79, 44). With no caption the title is the empty box at (31, 31). Any nonzero corner
        // flag, here 1 or 5, rounds the outline.
        const GroupFrameLayout layout = LayoutGroupFrame({20, 30, 220, 130}, c.hasCaption, c.caption, c.cornerFlag);
        EXPECT_EQ(layout.title, c.expected.title) << c.name;
        EXPECT_EQ(layout.outline, c.expected.outline) << c.name;
        EXPECT_EQ(layout.roundedOutline, c.expected.roundedOutline) << c.name;
    }
}

}  // namespace
}  // namespace ZelGui
