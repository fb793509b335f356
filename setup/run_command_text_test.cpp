/*
 * Table tests for the run command reader. One table pairs command texts with the kind their first
 * dot gives. Another pairs a folder and a command with the expected quoted command line. A plain
 * test covers the library split, including a failed split.
 */
#include "setup/run_command_text.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const wchar_t* command;
    RunKind kind;
};

class RunKindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(RunKindTable, FirstDotDecides) {
    // The command text is streamed into the failure message so a failing row can be told apart.
    EXPECT_EQ(ClassifyRunCommand(GetParam().command), GetParam().kind) << ::testing::PrintToString(GetParam().command);
}

// Only the four characters after the first dot are compared. So "tool.exec" is a program and
// ".exe" alone is too, "tool.ex" is too short to match, and a text without a dot is nothing.
INSTANTIATE_TEST_SUITE_P(
    Commands, RunKindTable,
    ::testing::Values(KindCase{L"zorcore.exe -install", RunKind::kProgram}, KindCase{L"ZorMain.EXE", RunKind::kProgram},
                      KindCase{L"zormenu.dll RegZorMenu", RunKind::kLibrary},
                      KindCase{L"zormenu.DlL", RunKind::kLibrary},
                      // The first dot belongs to a folder name: nothing to run.
                      KindCase{L"app.data\\start.exe", RunKind::kNone},
                      KindCase{L"tool.exec", RunKind::kProgram}, KindCase{L"tool.ex", RunKind::kNone},
                      KindCase{L"tool.bat", RunKind::kNone}, KindCase{L"tool", RunKind::kNone},
                      KindCase{L"", RunKind::kNone}, KindCase{L".exe", RunKind::kProgram}));

struct CommandLineCase {
    const wchar_t* folder;
    const wchar_t* command;
    const wchar_t* commandLine;
};

class ProgramCommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ProgramCommandLineTable, QuotesThePathOfTheProgram) {
    EXPECT_EQ(ProgramCommandLine(GetParam().folder, GetParam().command), GetParam().commandLine);
}

// Arguments are copied after the closing quote unchanged, double spaces and inner quotes included.
// Non-ASCII folders and names pass through as they are, and a command whose first dot is not
// ".exe" gives an empty line.
INSTANTIATE_TEST_SUITE_P(
    Commands, ProgramCommandLineTable,
    ::testing::Values(
        CommandLineCase{L"C:\\Program Files\\Velmora\\App", L"zorcore.exe -install",
                        L"\"C:\\Program Files\\Velmora\\App\\zorcore.exe\" -install"},
        CommandLineCase{L"C:\\App", L"zormain.exe", L"\"C:\\App\\zormain.exe\""},
        CommandLineCase{L"C:\\App", L"bin\\Tool.EXE  /a \"b c\"", L"\"C:\\App\\bin\\Tool.EXE\"  /a \"b c\""},
        CommandLineCase{L"C:\\App", L"my tool.exe /q", L"\"C:\\App\\my tool.exe\" /q"},
        // The program ends at the first ".exe": what follows stays after the quote.
        CommandLineCase{L"C:\\App", L"tool.exe.old", L"\"C:\\App\\tool.exe\".old"},
        CommandLineCase{L"C:\\\u5B89\u88C5", L"\u7A0B\u5E8F.exe \u53C2\u6570",
                        L"\"C:\\\u5B89\u88C5\\\u7A0B\u5E8F.exe\" \u53C2\u6570"},
        CommandLineCase{L"C:\\App", L"app.data\\start.exe", L""},
        CommandLineCase{L"C:\\App", L"zormenu.dll RegZorMenu", L""}));

TEST(LibraryCall, SplitsAtTheFirstSpace) {
    LibraryCall call;
    ASSERT_TRUE(SplitLibraryCall(L"zormenu.dll RegZorMenu extra", &call));
    EXPECT_EQ(call.library, L"zormenu.dll");
    EXPECT_EQ(call.function, L"RegZorMenu extra");

    // The preset values show that a text without a space returns false before either field is
    // written.
    LibraryCall untouched{L"kept", L"kept"};
    EXPECT_FALSE(SplitLibraryCall(L"zormenu.dll", &untouched));
    EXPECT_EQ(untouched.library, L"kept");
    EXPECT_EQ(untouched.function, L"kept");
}

}  // namespace
