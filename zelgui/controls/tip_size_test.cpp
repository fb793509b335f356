/*
 * Checks sizes with a measure of 7 pixels a character and 16 a line, and checks that the callback
 * sees each line without its breaks.
 */
#include "zelgui/controls/tip_size.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

TEST(TipSize, WidestLinePlusMarginsAndOneLineHeightPerLine) {
    struct Case {
        const wchar_t* text;
        int width;
        int height;
    };
    // 7 pixels a character, 16 a line.
    const Case cases[] = {
        {L"", 22, 24},
        {L"abc", 21 + 22, 16 + 8},
        {L"ab\r\nlonger", 42 + 22, 32 + 8},
        {L"longer\nab", 42 + 22, 32 + 8},
        {L"a\r\rb", 14 + 22, 16 + 8},  // carriage returns alone are dropped, not line breaks
        {L"a\n\n", 7 + 22, 48 + 8},
    };
    // Empty text still counts one line: 0 + 22 wide and 16 + 8 = 24 high. "a\n\n" is three lines
    // with the widest 7, giving 7 + 22 by 48 + 8.
    for (const Case& c : cases) {
        const TextExtent size = TipSizeFor(c.text, 16, [](const std::wstring& line) { return int(line.size()) * 7; });
        EXPECT_EQ(c.width, size.width) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(c.height, size.height) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(TipSize, MeasuresEachLineWithoutBreaks) {
    std::vector<std::wstring> measured;
    TipSizeFor(L"one\r\ntwo", 10, [&](const std::wstring& line) {
        measured.push_back(line);
        return 0;
    });
    EXPECT_EQ((std::vector<std::wstring>{L"one", L"two"}), measured);
}

}  // namespace
}  // namespace ZelGui
