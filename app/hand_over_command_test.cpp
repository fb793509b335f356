/*
 * Pins the exact hand-over text, reads it back through CCmdLineParser, and checks which
 * installation folders count as lying in the maker's folder.
 */
#include "app/hand_over_command.h"

#include <gtest/gtest.h>

#include "app/cmd_line_parser.h"

namespace {

TEST(HandOverCommand, ExactTextWithAndWithoutRestart) {
    // The folder's trailing backslash sits right before the closing quote. The parser keeps it
    // because a quoted value has no escapes.
    EXPECT_EQ(HandOverCommandLine(L"C:\\Folder\\", false), L" /deldir:\"C:\\Folder\\\"");
    EXPECT_EQ(HandOverCommandLine(L"C:\\Folder\\", true), L" /deldir:\"C:\\Folder\\\" /reboot");
}

// A folder with spaces, hyphens and a slash-word must come back whole.
TEST(HandOverCommand, TheCopysParserReadsTheFolderBack) {
    // Without the quotes, the " -auto " and "a/b" in this path would open switches; the test
    // asserts that no "auto" switch appears.
    const std::wstring folder = L"C:\\Program Files\\Zor -auto Tools\\a/b\\";
    CCmdLineParser parser;
    parser.Parse((L"C:\\Temp\\zoruninstall.exe" + HandOverCommandLine(folder, true)).c_str());
    std::wstring value;
    ASSERT_TRUE(parser.GetValue(L"deldir", value));
    EXPECT_EQ(value, folder);
    EXPECT_TRUE(parser.HasSwitch(L"reboot"));
    EXPECT_FALSE(parser.HasSwitch(L"auto"));
}

TEST(HandOverCommand, TheWaitAndTheEmptyParentComeBackToo) {
    const std::wstring text = HandOverCommandLine(L"C:\\Program Files\\Maker\\Product\\", true, 4242, true);
    EXPECT_EQ(text, L" /deldir:\"C:\\Program Files\\Maker\\Product\\\" /waitpid:4242 /delparent /reboot");
    CCmdLineParser parser;
    // The program name has no '-' or '/', so only the hand-over's switches are found.
    parser.Parse((L"zoruninstall.exe" + text).c_str());
    std::wstring pid;
    ASSERT_TRUE(parser.GetValue(L"waitpid", pid));
    EXPECT_EQ(pid, L"4242");
    EXPECT_TRUE(parser.HasSwitch(L"delparent"));
}

TEST(HandOverCommand, OnlyTheDefaultLayoutOwnsItsMakerFolder) {
    struct Case {
        const wchar_t* installFolder;
        const wchar_t* productFolder;
        bool owned;
    };
    // The second row differs only in ASCII case and a missing trailing backslash. The row with the
    // longer maker name shows that the match must begin at a backslash.
    const Case cases[] = {
        {L"C:\\Program Files\\Velmora\\Velmora AV\\", L"Velmora\\Velmora AV", true},
        {L"C:\\Program Files\\VELMORA\\velmora av", L"Velmora\\Velmora AV", true},
        // Chosen folders: the product went below a folder the user named.
        {L"C:\\Apps\\Velmora AV\\", L"Velmora\\Velmora AV", false},
        {L"C:\\Apps\\Here\\", L"Velmora\\Velmora AV", false},
        {L"C:\\Program Files\\XVelmora\\Velmora AV", L"Velmora\\Velmora AV", false},
        // A product without a maker level owns no parent.
        {L"C:\\Program Files\\Quillnote\\", L"Quillnote", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsInOwnMakerFolder(c.installFolder, c.productFolder), c.owned) << c.installFolder;
}

}  // namespace
