/*
 * Table-checks ParseHtmlLength for units, percentages, signed steps, the font-size ladder and text
 * that cannot be read, then checks that points scale with the device resolution.
 */
#include "zelgui/html/html_length.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

struct LengthCase {
    const wchar_t* text;
    int current;
    ZelLengthUse use;
    int expected;
};

// A 96 pixels-per-inch device whose "x" is 7 pixels high.
TEST(HtmlLengthTest, UnitsPercentagesSignsAndTheSizeLadder) {
    const ZelLengthDevice device{96, 7};
    const LengthCase cases[] = {
        {L"10pt", 0, ZelLengthUse::kPlain, 13},  {L"9pt", 0, ZelLengthUse::kPlain, 12},
        {L"1in", 0, ZelLengthUse::kPlain, 96},   {L"2cm", 0, ZelLengthUse::kPlain, 75},
        {L"10mm", 0, ZelLengthUse::kPlain, 37},  {L"1pc", 0, ZelLengthUse::kPlain, 16},
        {L"12px", 99, ZelLengthUse::kPlain, 12}, {L"3em", 99, ZelLengthUse::kPlain, 3},
        {L"2ex", 99, ZelLengthUse::kPlain, 14},  {L"65%", 20, ZelLengthUse::kPlain, 13},
        {L"125%", 13, ZelLengthUse::kPlain, 16}, {L"+2", 13, ZelLengthUse::kPlain, 15},
        {L"-3", 13, ZelLengthUse::kPlain, 10},   {L"+10pt", 10, ZelLengthUse::kPlain, 20},
        {L"17", 99, ZelLengthUse::kPlain, 17},   {L"3", 99, ZelLengthUse::kPlain, 3},
        {L"1", 99, ZelLengthUse::kFontSize, 8},  {L"3", 99, ZelLengthUse::kFontSize, 12},
        {L"7", 99, ZelLengthUse::kFontSize, 36}, {L"8", 99, ZelLengthUse::kFontSize, 8},
        {L"0", 99, ZelLengthUse::kFontSize, 0},  {L"3px", 99, ZelLengthUse::kFontSize, 3},
        {L"", 99, ZelLengthUse::kPlain, 0},      {L"big", 99, ZelLengthUse::kPlain, 0},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(ParseHtmlLength(c.text, c.current, device, c.use), c.expected) << c.text;
    }
}

TEST(HtmlLengthTest, PointsFollowTheDeviceResolution) {
    // At 120 pixels per inch, 10pt is 10 × 12000 / 7200 = 16.7, giving 16.
    EXPECT_EQ(ParseHtmlLength(L"10pt", 0, ZelLengthDevice{120, 0}), 16);
    EXPECT_EQ(ParseHtmlLength(L"72pt", 0, ZelLengthDevice{144, 0}), 144);
}

}  // namespace
}  // namespace ZelGui
