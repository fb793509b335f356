/*
 * Tests the mark priority table, then LightenColor on greys, where results are exact, and on
 * coloured inputs, where only properties that tolerate rounding are checked.
 */
#include "zelgui/controls/color_button_look.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ZelGui {
namespace {

// Pushed wins over tracking and focus, and tracking wins over focus; disabled stays false in every
// case.
TEST(ColorButtonLook, PushedBeatsHoverBeatsFocus) {
    using Mark = ZelColorButtonMark;
    const struct {
        bool pushed, tracking, focused;
        Mark mark;
    } cases[] = {
        {false, false, false, Mark::kNone},           {false, false, true, Mark::kFocusFrame},
        {false, true, false, Mark::kHotFrame},        {false, true, true, Mark::kHotFrame},
        {true, false, false, Mark::kPushedFocusRect}, {true, true, true, Mark::kPushedFocusRect},
    };
    for (const auto& c : cases) {
        ZelColorButtonState state;
        state.pushed = c.pushed;
        state.tracking = c.tracking;
        state.focused = c.focused;
        EXPECT_EQ(c.mark, ColorButtonMarkOf(state)) << c.pushed << c.tracking << c.focused;
    }
}

// Channel extractors for the 0x00BBGGRR layout, with red in the low byte.
int Red(ZelDword c) { return c & 0xFF; }
int Green(ZelDword c) { return (c >> 8) & 0xFF; }
int Blue(ZelDword c) { return (c >> 16) & 0xFF; }

TEST(ColorButtonLook, LighteningMovesGreysEightyPercentTowardsWhite) {
    // Greys keep no hue: lightness L becomes L + (255 - L) * 80 / 100 in every channel.
    const struct {
        ZelDword grey;
        ZelDword lightened;
    } cases[] = {
        {0x00000000, 0x00CCCCCC},  // 0 + 204
        {0x00808080, 0x00E5E5E5},  // 128 + 101
        {0x006D6D6D, 0x00E1E1E1},  // 109 + 116
        {0x00FFFFFF, 0x00FFFFFF},
    };
    // std::hex makes a failure print the input grey in hexadecimal.
    for (const auto& c : cases) EXPECT_EQ(c.lightened, LightenColor(c.grey, 80)) << std::hex << c.grey;
    EXPECT_EQ(0x00808080u, LightenColor(0x00808080, 0));
}

TEST(ColorButtonLook, LighteningKeepsTheHue) {
    // Pure red: lightness 128 -> 229 with full saturation gives (255, 203, 203), within rounding.
    const ZelDword red = LightenColor(0x000000FF, 80);
    EXPECT_EQ(255, Red(red));
    EXPECT_NEAR(203, Green(red), 2);
    EXPECT_EQ(Green(red), Blue(red));
    // The input has red 0x40, green 0x80 and blue 0xC0; the channel order must survive, and every
    // channel must end above 0xC0.
    const ZelDword blueish = LightenColor(0x00C08040, 80);
    EXPECT_GT(Blue(blueish), Green(blueish));
    EXPECT_GT(Green(blueish), Red(blueish));
    EXPECT_GT(Red(blueish), 0xC0);
}

}  // namespace
}  // namespace ZelGui
