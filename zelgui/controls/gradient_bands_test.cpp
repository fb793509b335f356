#include "zelgui/controls/gradient_bands.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

// The caption's own colours: 24 rows from 0x00FAF4E6 down to 0x00F6E8CE.
TEST(GradientBands, CoverEveryRowOnceAndStopShortOfTheEnd) {
    const auto bands = GradientBandsFor(24, 0x00FAF4E6, 0x00F6E8CE);
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_EQ(bands.front().top, 0);
    EXPECT_EQ(bands.back().bottom, 24);
    for (size_t i = 1; i < bands.size(); ++i) EXPECT_EQ(bands[i].top, bands[i - 1].bottom);
    EXPECT_EQ(bands.front().color, 0x00FAF4E6u);
    // Falling channels truncate up to the end colour itself.
    EXPECT_EQ(bands.back().color, 0x00F6E8CEu);
}

TEST(GradientBands, ChannelsAreTruncatedPerBand) {
    struct Case {
        int band;
        uint32_t color;
    };
    // White to 0x00FDE4CA (the shade button): red 255 -> 202 over 256 bands.
    const auto bands = GradientBandsFor(512, 0x00FFFFFF, 0x00FDE4CA);
    const Case cases[] = {
        {0, 0x00FFFFFF},
        {128, 0x00FEF1E4},  // 255 + (202-255)*128/256 = 228.5 -> 228 (0xE4); 255-27*0.5=241.5 -> 241; 255-1 -> 254
        {255, 0x00FDE4CA},
    };
    for (const Case& c : cases) EXPECT_EQ(bands[c.band].color, c.color) << "band " << c.band;
}

TEST(GradientBands, ShortRectanglesGiveEmptyBandsAndNothingForNoHeight) {
    const auto bands = GradientBandsFor(3, 0, 0x00FFFFFF);
    int rows = 0;
    for (const GradientBand& band : bands) rows += band.bottom - band.top;
    EXPECT_EQ(rows, 3);
    // Rising channels stop one step short of the end colour.
    EXPECT_EQ(bands.back().color, 0x00FEFEFEu);
    EXPECT_TRUE(GradientBandsFor(0, 0, 0).empty());
}

}  // namespace
}  // namespace ZelGui
