/*
 * Checks ParseHtmlColor against a table of hash colours, plain and hex numbers, CSS names and
 * malformed values, then checks that each system colour name reaches the callback with its
 * platform index. The second test includes aliases that share one index, such as buttonface and
 * threedface at 15. Expected colours are built with MakeZelColor, so red sits in the low byte:
 * "#ff9900" must give 0x0099FF.
 */
#include "zelgui/html/html_color.h"

#include <gtest/gtest.h>

#include <optional>

namespace ZelGui {
namespace {

// A system colour made from its index, so a wrong index shows as a wrong colour.
ZelColor FakeSystemColor(int index) { return 0x010000u * static_cast<ZelColor>(index) + 0x77; }

// Pairs a markup value with the colour it must give; nullopt means the value must give no colour
// at all.
struct ColorCase {
    const wchar_t* value;
    std::optional<ZelColor> expected;
};

// Numbers are kept as COLORREF values, not read as hash colours, so "0xFF0000" stays 0xFF0000,
// which is blue in the 0x00BBGGRR layout. Three-digit hash forms, wrong letter case and names with
// extra letters must fail.
TEST(HtmlColorTest, NumbersHashesAndNames) {
    const ColorCase cases[] = {
        {L"#ff9900", MakeZelColor(0xFF, 0x99, 0x00)},
        {L"#FBEDBB", MakeZelColor(0xFB, 0xED, 0xBB)},
        {L"0xFF0000", 0xFF0000u},
        {L"0x0000ff", 0x0000FFu},
        {L"255", 255u},
        {L"blue", MakeZelColor(0, 0, 0xFF)},
        {L"green", MakeZelColor(0, 0x80, 0)},
        {L"gray", MakeZelColor(0x80, 0x80, 0x80)},
        {L"lightgoldenrodyellow", MakeZelColor(0xFA, 0xFA, 0xD2)},
        {L"crimson", MakeZelColor(0xDC, 0x14, 0x3C)},
        {L"yellowgreen", MakeZelColor(0x9A, 0xCD, 0x32)},
        {L"Blue", std::nullopt},
        {L"BLUE", std::nullopt},
        {L"#abc", std::nullopt},
        {L"#gg0000", std::nullopt},
        {L"#ff99001", std::nullopt},
        {L"bluish", std::nullopt},
        {L"", std::nullopt},
    };
    // The streamed value names the failing case in the test output.
    for (const ColorCase& c : cases) EXPECT_EQ(ParseHtmlColor(c.value, FakeSystemColor), c.expected) << c.value;
}

// FakeSystemColor puts the index in the third byte, so windowtext (8) must come back as 0x080077.
// A name mapped to the wrong index shows up as a different colour.
TEST(HtmlColorTest, SystemNamesGoThroughTheCallbackWithThePlatformIndex) {
    const struct {
        const wchar_t* name;
        int index;
    } cases[] = {
        {L"scrollbar", 0},
        {L"background", 1},
        {L"activecaption", 2},
        {L"inactivecaption", 3},
        {L"menu", 4},
        {L"window", 5},
        {L"windowframe", 6},
        {L"menutext", 7},
        {L"windowtext", 8},
        {L"captiontext", 9},
        {L"activeborder", 10},
        {L"inactiveborder", 11},
        {L"appworkspace", 12},
        {L"highlight", 13},
        {L"highlighttext", 14},
        {L"buttonface", 15},
        {L"threedface", 15},
        {L"buttonshadow", 16},
        {L"threedshadow", 16},
        {L"graytext", 17},
        {L"buttontext", 18},
        {L"inactivecaptiontext", 19},
        {L"buttonhighlight", 20},
        {L"threedhighlight", 20},
        {L"threeddarkshadow", 21},
        {L"threedlightshadow", 22},
        {L"infotext", 23},
        {L"infobackground", 24},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseHtmlColor(c.name, FakeSystemColor), FakeSystemColor(c.index)) << c.name;
    // A default-constructed std::function is empty, and with no callback a system name must give
    // no colour instead of calling it.
    EXPECT_EQ(ParseHtmlColor(L"window", ZelSystemColors()), std::nullopt) << "no callback, no system colour";
}

}  // namespace
}  // namespace ZelGui
