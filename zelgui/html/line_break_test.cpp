/*
 * Table test of FitRunOnLine with every character 10 pixels wide, plus a check of which characters
 * count as breaks.
 */
#include "zelgui/html/line_break.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

struct FitCase {
    const wchar_t* text;
    int available;
    bool lineEmpty;
    size_t expected;
};

// Every character 10 pixels wide.
TEST(LineBreakTest, CutsAfterTheLastBreakCharacterThatFits) {
    // Tracing "hello world" at 109: all 11 characters need 110. The longest fit is 10, and the
    // space at index 5 gives a cut of 6. At 59 only "hello" fits and has no break, so the result
    // is 0, or 5 on an empty line. Widths of 0 or below still give 1 on an empty line.
    const FitCase cases[] = {
        {L"hello world", 110, false, 11},
        {L"hello world", 109, false, 6},
        {L"hello world", 60, false, 6},
        {L"hello world", 59, false, 0},
        {L"hello world", 59, true, 5},
        {L"a-b.c,d", 45, false, 4},
        {L"(x)y", 30, false, 3},
        {L"\u5B89\u88C5\u5305\u5DF2\u635F\u574F", 35, true, 3},
        {L"\u5B89\u88C5\u5305\u5DF2\u635F\u574F", 35, false, 0},
        {L"\u5B89\u88C5,\u5305\u5DF2", 45, false, 3},
        {L"supercalifragilistic", 5, true, 1},
        {L"supercalifragilistic", 0, true, 1},
        {L"ab", -20, true, 1},
        {L"", 0, false, 0},
    };
    for (const FitCase& c : cases) {
        const size_t fit =
            FitRunOnLine(c.text, c.available, c.lineEmpty, [](size_t length) { return static_cast<int>(length) * 10; });
        EXPECT_EQ(fit, c.expected) << c.text << " in " << c.available;
    }
}

// The second string holds characters that must not break, among them '(' and '_'.
TEST(LineBreakTest, BreakCharacters) {
    for (wchar_t c : std::wstring(L" -.,!:;)}]?")) EXPECT_TRUE(IsLineBreakCharacter(c)) << c;
    for (wchar_t c : std::wstring(L"a(\u3002\uFF0C_/")) EXPECT_FALSE(IsLineBreakCharacter(c)) << c;
}

}  // namespace
}  // namespace ZelGui
