/*
 * Checks option geometry against a 300 by 200 client, using 58 as the band height in the expected
 * numbers, and also the scroll clamp and the button image names.
 */
#include "zelgui/list/option_layout.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

ZelOption Option(int index, bool radio, bool state = false) {
    ZelOption option;
    option.index = index;
    option.radio = radio;
    option.state = state;
    return option;
}

const ZelRect kClient{0, 0, 300, 200};

// Buttons here are 24 wide. Check index 2 sits at 2 * 58 + 8 = 124, and at 74 when scrolled by 50.
// Radio index 1 scrolled by one band lands where index 0 would.
TEST(OptionLayoutTest, RadioButtonsSitAtSixtyAndCheckButtonsTenFromTheRight) {
    const struct {
        int index;
        bool radio;
        int scrollTop;
        LayoutPoint origin;
    } cases[] = {
        {0, true, 0, {60, 16}},    {3, true, 0, {60, 3 * 58 + 16}}, {0, false, 0, {300 - 10 - 24, 8}},
        {2, false, 0, {266, 124}}, {2, false, 50, {266, 74}},       {1, true, 58, {60, 16}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.origin, ButtonOrigin(Option(c.index, c.radio), kClient, 24, c.scrollTop))
            << c.index << (c.radio ? " radio" : " check") << " scrolled " << c.scrollTop;
    }
}

// Band 2 scrolled by 16 starts at 100. The icon sits 20 in and 14 down. The title starts 16 down,
// at 60, or at 80 for a radio option. The description starts 8 below a measured bottom of 132, at
// 140.
TEST(OptionLayoutTest, TitleIsIndentedFurtherForRadioOptionsAndDescriptionFollowsItsBottom) {
    const ZelRect band = OptionBand(2, kClient, 16);
    EXPECT_EQ((ZelRect{0, 100, 300, 158}), band);
    EXPECT_EQ((LayoutPoint{20, 114}), IconOrigin(band));
    EXPECT_EQ((ZelRect{60, 116, 300, 158}), TitleBox(Option(2, false), band));
    const ZelRect radioTitle = TitleBox(Option(2, true), band);
    EXPECT_EQ((ZelRect{80, 116, 300, 158}), radioTitle);
    EXPECT_EQ((ZelRect{80, 140, 300, 158}), DescriptionBox(radioTitle, 132));
}

// Band 1's top is 58, so the separator's y is 58. The radio separator is dotted from 60, the check
// separator is solid across the full width, and index 0 has none.
TEST(OptionLayoutTest, SeparatorIsDottedFromSixtyForRadioSolidFullForCheckAndAbsentOnTheFirst) {
    const ZelRect band = OptionBand(1, kClient, 0);
    const SeparatorLine radio = OptionSeparator(Option(1, true), band);
    EXPECT_TRUE(radio.drawn && radio.dotted);
    EXPECT_EQ(60, radio.left);
    EXPECT_EQ(58, radio.y);
    const SeparatorLine check = OptionSeparator(Option(1, false), band);
    EXPECT_TRUE(check.drawn);
    EXPECT_FALSE(check.dotted);
    EXPECT_EQ(0, check.left);
    EXPECT_EQ(300, check.right);
    EXPECT_FALSE(OptionSeparator(Option(0, false), OptionBand(0, kClient, 0)).drawn);
}

// -5 clamps to 0 and 500 clamps to 580 - 200 = 380. A total of 116 fits a 200 page, so 30 clamps
// to 0.
TEST(OptionLayoutTest, ScrollStopsAtTheTopAndWhereTheLastPageIsFull) {
    const struct {
        int wanted;
        int total;
        int page;
        int top;
    } cases[] = {{-5, 580, 200, 0}, {100, 580, 200, 100}, {500, 580, 200, 380}, {30, 116, 200, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.top, ClampScrollTop(c.wanted, c.total, c.page)) << c.wanted;
}

TEST(OptionLayoutTest, ButtonImageFollowsKindAndState) {
    EXPECT_EQ(L"IDB_RADIO_SELECT", ButtonImageName(Option(0, true, true)));
    EXPECT_EQ(L"IDB_RADIO_UNSELECT", ButtonImageName(Option(0, true, false)));
    EXPECT_EQ(L"IDB_DISABLED_DEFENSE", ButtonImageName(Option(0, false, true)));
    EXPECT_EQ(L"IDB_ENABLED_DEFENSE", ButtonImageName(Option(0, false, false)));
}

}  // namespace
}  // namespace ZelGui
