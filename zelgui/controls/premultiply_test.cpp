/*
 * Runs single pixels through PremultiplyAlpha against hand-worked results for opaque, transparent
 * and part-alpha inputs.
 */
#include "zelgui/controls/premultiply.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

TEST(Premultiply, EachChannelTimesAlphaOver255) {
    struct Case {
        uint32_t straight;
        uint32_t premultiplied;
    };
    // For 0x80FFFFFF, 255 * 128 / 255 = 128, so each colour byte becomes 0x80. For 0x01FF0000, red
    // becomes 255 * 1 / 255 = 1.
    const Case cases[] = {
        {0xFFC86432, 0xFFC86432},  // opaque stays
        {0x00FFFFFF, 0x00000000},  // transparent goes black
        {0x80FFFFFF, 0x80808080},
        {0x80C86432, 0x80643219},  // 200*128/255 = 100, 100*128/255 = 50, 50*128/255 = 25
        {0x01FF0000, 0x01010000},
    };
    for (const Case& c : cases) {
        uint32_t pixel = c.straight;
        PremultiplyAlpha(&pixel, 1);
        EXPECT_EQ(c.premultiplied, pixel) << std::hex << c.straight;
    }
}

}  // namespace
}  // namespace ZelGui
