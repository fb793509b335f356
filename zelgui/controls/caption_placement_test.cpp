#include "zelgui/controls/caption_placement.h"

#include <gtest/gtest.h>

namespace ZelGui {

// Found by argument lookup, so beside ZelRect's namespace rather than in the unnamed one.
std::ostream& operator<<(std::ostream& out, const ZelRect& r) {
    return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

TEST(CaptionPlacement, CentredOrEndingAboveTheBottomUnderAnIcon) {
    struct Case {
        ZelRect client;
        ZelRect measured;  // as the text measurement returns it: at the client's top-left
        bool underIcon;
        ZelRect expected;
    };
    const Case cases[] = {
        {{0, 0, 100, 40}, {0, 0, 30, 16}, false, {35, 12, 65, 28}},
        {{0, 0, 101, 41}, {0, 0, 30, 16}, false, {35, 12, 65, 28}},  // odd gaps round down
        {{0, 0, 20, 10}, {0, 0, 30, 32}, false, {-5, -11, 25, 21}},  // wider and taller than the client
        {{0, 0, 64, 80}, {0, 0, 30, 16}, true, {17, 60, 47, 76}},
        {{0, 0, 64, 80}, {0, 0, 40, 32}, true, {12, 44, 52, 76}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, PlaceCaption(c.client, c.measured, c.underIcon)) << c.client << c.measured;
    }
}

}  // namespace
}  // namespace ZelGui
