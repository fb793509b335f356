/*
 * Checks the parser against table rows, each a tail appended to a program path together with the
 * exact map it must produce, then covers lookups, case sensitivity and reparsing.
 */
#include "app/cmd_line_parser.h"

#include <gtest/gtest.h>

namespace {

using Switches = std::map<std::wstring, std::wstring>;
// The path has a colon and backslashes but no '-' or '/', so it adds no switch; the trailing space
// separates it from each tail.
const std::wstring kProgram = L"C:\\Setup\\zorsetup.exe ";

struct Case {
    const wchar_t* tail;
    Switches expected;
};

class CmdLineTable : public ::testing::TestWithParam<Case> {};

// Comparing the whole map means that an extra or missing switch fails the row, not only a wrong
// value.
TEST_P(CmdLineTable, StoresExactlyTheseSwitches) {
    CCmdLineParser parser;
    parser.Parse((kProgram + GetParam().tail).c_str());
    EXPECT_EQ(parser.Switches(), GetParam().expected) << "tail: " << GetParam().tail;
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, CmdLineTable,
    ::testing::Values(
        Case{L"/uninstall", {{L"uninstall", L""}}},
        Case{L"/UnInstall", {{L"uninstall", L""}}},
        Case{L"-auto /hide", {{L"auto", L""}, {L"hide", L""}}},
        Case{L"/auto/hide", {{L"auto/hide", L""}}},
        Case{L"/deldir:C:\\Temp\\X /reboot", {{L"deldir", L"C:\\Temp\\X"}, {L"reboot", L""}}},
        Case{L"/deldir:\"C:\\Program Files\\Zor Setup\\\" /reboot",
             {{L"deldir", L"C:\\Program Files\\Zor Setup\\"}, {L"reboot", L""}}},
        Case{L"/a:1 /a:2", {{L"a", L"1"}}},
        Case{L"/a: /b", {{L"a", L""}, {L"b", L""}}},
        Case{L"/a:", {{L"a", L""}}},
        Case{L"/", {}},
        Case{L"-", {}},
        Case{L"/:x", {}},
        Case{L"/x:\"unterminated value", {{L"x", L"unterminated value"}}},
        Case{L"/x:\"", {{L"x", L""}}},
        Case{L"/k:\"a -b /c\" /d", {{L"k", L"a -b /c"}, {L"d", L""}}},
        Case{L"/a=1", {{L"a=1", L""}}},
        Case{L"/a 1", {{L"a", L""}}},
        Case{L"/\u00C4X", {{L"\u00C4x", L""}}}));

// A hyphen anywhere opens a switch, even inside the program path. In "C:\zor-setup\setup.exe" the
// key runs from after the hyphen to the end, because no space or colon follows it.
TEST(CmdLineParser, ProgramPathHyphenStartsASwitch) {
    CCmdLineParser parser;
    parser.Parse(L"C:\\My -auto tools\\setup.exe");
    EXPECT_TRUE(parser.HasSwitch(L"auto"));
    parser.Parse(L"C:\\zor-setup\\setup.exe");
    EXPECT_EQ(parser.Switches(), (Switches{{L"setup\\setup.exe", L""}}));
}

TEST(CmdLineParser, GetValueKeepsCaseAndLeavesOutUntouchedWhenAbsent) {
    CCmdLineParser parser;
    // The unquoted value stops at the first space, so "D:\Old Stuff" comes back as "D:\Old" and
    // "Stuff" is skipped.
    parser.Parse((kProgram + L"/DelDir:D:\\Old Stuff /reboot").c_str());
    std::wstring value = L"unchanged";
    EXPECT_TRUE(parser.GetValue(L"DELDIR", value));
    EXPECT_EQ(value, L"D:\\Old");
    EXPECT_TRUE(parser.GetValue(L"reboot", value));
    EXPECT_EQ(value, L"");
    value = L"unchanged";
    EXPECT_FALSE(parser.GetValue(L"hide", value));
    EXPECT_EQ(value, L"unchanged");
}

TEST(CmdLineParser, CaseSensitiveParserKeepsKeysAsWritten) {
    CCmdLineParser parser(true);
    parser.Parse(L"x /Auto");
    EXPECT_TRUE(parser.HasSwitch(L"Auto"));
    EXPECT_FALSE(parser.HasSwitch(L"auto"));
}

// A null text keeps the earlier switches; a new text replaces them completely.
TEST(CmdLineParser, ReparseReplacesAndNullKeeps) {
    CCmdLineParser parser;
    parser.Parse(L"x /auto");
    parser.Parse(nullptr);
    EXPECT_TRUE(parser.HasSwitch(L"auto"));
    parser.Parse(L"x /hide");
    EXPECT_EQ(parser.Switches(), (Switches{{L"hide", L""}}));
}

}  // namespace
