/*
 * Table test of LookOf covering each way the five state flags change the image stack and the text
 * colour choice.
 */
#include "zelgui/controls/button_look.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

using Images = std::vector<ZelButtonImage>;
constexpr ZelButtonImage N = ZelButtonImage::kNormal;
constexpr ZelButtonImage D = ZelButtonImage::kDown;
constexpr ZelButtonImage O = ZelButtonImage::kOver;
constexpr ZelButtonImage I = ZelButtonImage::kIcon;

// The rows pin that holding the mouse adds the down image without the active colour, that latching
// or a checked box in box mode adds both, and that checked alone changes nothing.
TEST(ButtonLook, ImagesAndTextColourFollowTheState) {
    struct Case {
        const char* name;
        ZelButtonState state;
        Images images;
        bool activeText;
    };
    //                 hover  down   latched box    checked
    const Case cases[] = {
        {"idle", {false, false, false, false, false}, {N, I}, false},
        {"hover", {true, false, false, false, false}, {N, O, I}, true},
        {"held outside", {false, true, false, false, false}, {N, D, I}, false},
        {"held over", {true, true, false, false, false}, {N, O, D, I}, true},
        {"latched", {false, false, true, false, false}, {N, D, I}, true},
        {"checked box", {false, false, false, true, true}, {N, D, I}, true},
        {"checked without box mode", {false, false, false, false, true}, {N, I}, false},
        {"unchecked box", {false, false, false, true, false}, {N, I}, false},
    };
    for (const Case& c : cases) {
        const ZelButtonLook look = LookOf(c.state);
        // Each case's name is streamed so a failure says which row broke.
        EXPECT_EQ(c.images, look.images) << c.name;
        EXPECT_EQ(c.activeText, look.activeTextColor) << c.name;
    }
}

}  // namespace
}  // namespace ZelGui
