#include "app/hand_over_command.h"

#include <gtest/gtest.h>

#include "app/cmd_line_parser.h"

namespace {

TEST(HandOverCommand, ExactTextWithAndWithoutRestart) {
    EXPECT_EQ(HandOverCommandLine(L"C:\\Folder\\", false), L" /deldir:\"C:\\Folder\\\"");
    EXPECT_EQ(HandOverCommandLine(L"C:\\Folder\\", true), L" /deldir:\"C:\\Folder\\\" /reboot");
}

// A folder with spaces, hyphens and a slash-word must come back whole.
TEST(HandOverCommand, TheCopysParserReadsTheFolderBack) {
    const std::wstring folder = L"C:\\Program Files\\Zor -auto Tools\\a/b\\";
    CCmdLineParser parser;
    parser.Parse((L"C:\\Temp\\zoruninstall.exe" + HandOverCommandLine(folder, true)).c_str());
    std::wstring value;
    ASSERT_TRUE(parser.GetValue(L"deldir", value));
    EXPECT_EQ(value, folder);
    EXPECT_TRUE(parser.HasSwitch(L"reboot"));
    EXPECT_FALSE(parser.HasSwitch(L"auto"));
}

}  // namespace
