/*
 * Table-driven tests for the path helpers. Each normalisation row copies its input into a mutable
 * string, runs NormalizePath with the row's option bits and compares the returned text; the append
 * and parent rows work the same way on AppendPath and ParentFolder. The temporary-folder table
 * saves USERPROFILE, TMP and TEMP in SetUp, points them at subfolders of a fresh case folder for
 * each row, and restores them in TearDown, so every row starts from the same environment.
 * NormalizeTable sets two variables once for its whole suite, and the rows that expand them depend
 * on that.
 */
#include "setup/win/paths.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "setup/win/test_support.h"

namespace {

// Three hundred characters, more than MAX_PATH's 260, so any path built from it is longer than the
// platform's classic buffer; it is used both as a variable's value and directly inside paths.
const std::wstring kLongName(300, L'a');
// All nine step bits together; the empty-input row runs every step on an empty string and expects
// it to stay empty.
constexpr unsigned kEveryStep =
    kStandardCleanUp | kPathRemoveArgs | kPathParseIconLocation | kPathForwardSlashes | kPathMakePretty;

// One row: the raw text, the option bits and the text NormalizePath must leave; expected is a
// wstring so that rows can build it from kLongName.
struct NormalizeCase {
    const wchar_t* input;
    unsigned options;
    std::wstring expected;
};

class NormalizeTable : public ::testing::TestWithParam<NormalizeCase> {
protected:
    // Runs once before the first row, and nothing here clears the two variables afterwards, so
    // they stay set for every row.
    static void SetUpTestSuite() {
        SetEnvironmentVariableW(L"ZOR_ROOT", L"C:\\zor root");
        SetEnvironmentVariableW(L"ZOR_LONG", kLongName.c_str());
    }
};

// The input is copied first because NormalizePath changes its argument and returns that same
// string; on failure the message prints the input and the options in hex, for example 0x21f for
// the standard clean-up.
TEST_P(NormalizeTable, GivesThePlainPath) {
    std::wstring path = GetParam().input;
    EXPECT_EQ(NormalizePath(path, GetParam().options), GetParam().expected)
        << ::testing::PrintToString(std::wstring(GetParam().input)) << " options 0x" << std::hex
        << GetParam().options;
}

INSTANTIATE_TEST_SUITE_P(
    Options, NormalizeTable,
    ::testing::Values(
        NormalizeCase{L"  \" \\\\?\\%ZOR_ROOT%\\My Files\\app.exe \"  ", kStandardCleanUp,
                      L"C:\\zor root\\My Files\\app.exe"},
        NormalizeCase{L"C:\\a\\b\\..\\c\\.\\d", kStandardCleanUp, L"C:\\a\\c\\d"},
        // The canonical form is made only where a backslash and a dot meet.
        NormalizeCase{L"C:\\a/../b", kStandardCleanUp, L"C:\\a/../b"},
        NormalizeCase{L"\\\\?\\UNC\\server\\share\\dir", kStandardCleanUp, L"\\\\server\\share\\dir"},
        NormalizeCase{L"\\\\?\\Volume{0f3c2a10-1b2c-4d5e-8f90-a1b2c3d4e5f6}\\dir", kStandardCleanUp,
                      L"\\\\?\\Volume{0f3c2a10-1b2c-4d5e-8f90-a1b2c3d4e5f6}\\dir"},
        // Longer than the text: the expansion takes a second, larger buffer.
        NormalizeCase{L"%ZOR_LONG%\\x", kStandardCleanUp, kLongName + L"\\x"},
        NormalizeCase{L"%ZOR_UNDEFINED%\\x", kStandardCleanUp, L"%ZOR_UNDEFINED%\\x"},
        // Beyond the shell's buffer the dots stay rather than overrun it.
        NormalizeCase{L"C:\\%ZOR_LONG%\\..\\b", kStandardCleanUp, L"C:\\" + kLongName + L"\\..\\b"},
        NormalizeCase{L"C:/A/B", kStandardCleanUp, L"C:/A/B"},
        NormalizeCase{L"  \"C:\\Program Files\\x.exe\" /quiet", kPathRemoveArgs | kPathTrim | kPathUnquote,
                      L"C:\\Program Files\\x.exe"},
        NormalizeCase{L"C:\\tools\\run.exe -x \"y z\"", kPathRemoveArgs, L"C:\\tools\\run.exe"},
        NormalizeCase{L"C:\\x\\icons.dll,-3", kPathParseIconLocation, L"C:\\x\\icons.dll"},
        NormalizeCase{L"C:/a/b/", kPathForwardSlashes, L"C:\\a\\b\\"},
        NormalizeCase{L"C:\\WINDOWS\\NOTEPAD.EXE", kPathMakePretty, L"C:\\windows\\notepad.exe"},
        NormalizeCase{L"C:\\Windows\\NOTEPAD.EXE", kPathMakePretty, L"C:\\Windows\\NOTEPAD.EXE"},
        NormalizeCase{L"C:\\A\\.\\B", kPathCanonicalize | kPathMakePretty, L"C:\\a\\b"},
        NormalizeCase{L"\"  x  \"", kPathUnquote, L"  x  "}, NormalizeCase{L"", kEveryStep, L""}));

// The fields are strings rather than pointers so that rows can be built from kLongName.
struct AppendCase {
    std::wstring path;
    std::wstring text;
    std::wstring expected;
};

class AppendTable : public ::testing::TestWithParam<AppendCase> {};

// The join is resolved as well as joined. A leading backslash in text is not doubled, and ..\b
// climbs out of C:\a to give C:\b. A text that starts with a backslash is still joined below the
// path, not placed at the drive root.
TEST_P(AppendTable, JoinsWithOneBackslash) {
    std::wstring path = GetParam().path;
    EXPECT_EQ(AppendPath(path, GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Joins, AppendTable,
    ::testing::Values(AppendCase{L"C:\\a", L"b", L"C:\\a\\b"}, AppendCase{L"C:\\a\\", L"\\b", L"C:\\a\\b"},
                      AppendCase{L"C:\\a", L"..\\b", L"C:\\b"}, AppendCase{L"C:\\a", L"", L"C:\\a\\"},
                      AppendCase{L"C:\\a\\", L"", L"C:\\a\\"},
                      AppendCase{L"C:\\Program Files\\Velmora", L"\\Velmora\\", L"C:\\Program Files\\Velmora\\Velmora\\"},
                      // Past the shell's buffer the join is still made, as plain text.
                      AppendCase{L"C:\\" + kLongName, L"x.exe", L"C:\\" + kLongName + L"\\x.exe"}));

TEST(ParentFolder, KeepsTheTrailingBackslashOfTheCleanPath) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L" \"C:\\Program Files\\App\\setup.exe\" ", L"C:\\Program Files\\App\\"},
        {L"\\\\?\\C:\\x\\..\\y\\setup.exe", L"C:\\y\\"},
        {L"C:\\a\\b\\", L"C:\\a\\"},
        {L"setup.exe", L""},
    };
    for (const auto& [path, parent] : cases) EXPECT_EQ(ParentFolder(path), parent) << ::testing::PrintToString(path);
}

// The result is checked through ParentFolder against the test support's folder, and then checked
// to exist as a file.
TEST(ProgramPath, NamesThisTestProgram) {
    const std::wstring path = ProgramPath();
    EXPECT_EQ(ParentFolder(path), TestProgramFolder());
    EXPECT_TRUE(Exists(path));
}

// The three environment candidates, each present or not, and which one wins.
// Wine ignores the host's TMP and TEMP: the variables are set in the process.
const std::map<std::wstring, std::wstring> kCandidates = {
    {L"USERPROFILE", L"profile"}, {L"TMP", L"tmp"}, {L"TEMP", L"temp"}};

// The three flags say which candidate folders the row creates; variablesDefined says whether the
// variables are set at all, so the last row reaches the fallback with none of them defined.
struct TemporaryCase {
    bool profileTemp, tmp, temp;
    bool variablesDefined;
    const wchar_t* winner;  // "profile", "tmp", "temp" or "beside" the program
};

class TemporaryFolderTable : public ::testing::TestWithParam<TemporaryCase> {
protected:
    // Saves each candidate variable the process already has, reading at most MAX_PATH characters.
    // It also removes the Temp folder beside the test program when that folder is empty, so a
    // beside row has to make it again.
    void SetUp() override {
        for (const auto& [name, folder] : kCandidates) {
            wchar_t value[MAX_PATH];
            if (GetEnvironmentVariableW(name.c_str(), value, MAX_PATH)) m_saved.emplace_back(name, value);
        }
        m_root = FreshCaseFolder(L"temporary");
        RemoveDirectoryW((TestProgramFolder() + L"Temp").c_str());
    }
    // All three variables are cleared first, so one the process did not have before stays
    // undefined; then the saved values are put back.
    void TearDown() override {
        for (const auto& [name, folder] : kCandidates) SetEnvironmentVariableW(name.c_str(), nullptr);
        for (const auto& [name, value] : m_saved) SetEnvironmentVariableW(name.c_str(), value.c_str());
    }
    // Each variable gets its own subfolder of m_root, named by kCandidates: Folder("TMP") is
    // m_root plus \tmp.
    std::wstring Folder(const std::wstring& variable) { return m_root + L"\\" + kCandidates.at(variable); }

    std::wstring m_root;
    std::vector<std::pair<std::wstring, std::wstring>> m_saved;
};

TEST_P(TemporaryFolderTable, TakesTheFirstExistingCandidate) {
    const TemporaryCase& c = GetParam();
    for (const auto& [variable, folder] : kCandidates) {
        // Points each variable at its subfolder, or removes it when variablesDefined is false; the
        // folders themselves are made only below, and only as the row asks.
        SetEnvironmentVariableW(variable.c_str(), c.variablesDefined ? Folder(variable.c_str()).c_str() : nullptr);
    }
    // The profile candidate is nested two levels down, so create_directories makes every level;
    // TMP and TEMP are single folders directly under m_root.
    const std::wstring profileTemp = Folder(L"USERPROFILE") + L"\\Local Settings\\Temp";
    if (c.profileTemp) std::filesystem::create_directories(profileTemp);
    if (c.tmp) CreateDirectoryW(Folder(L"TMP").c_str(), nullptr);
    if (c.temp) CreateDirectoryW(Folder(L"TEMP").c_str(), nullptr);

    // Every candidate is expected with one trailing backslash added.
    const std::map<std::wstring, std::wstring> expected = {
        {L"profile", profileTemp + L"\\"},
        {L"tmp", Folder(L"TMP") + L"\\"},
        {L"temp", Folder(L"TEMP") + L"\\"},
        {L"beside", TestProgramFolder() + L"Temp\\"},
    };
    const std::wstring result = TemporaryFolder();
    EXPECT_EQ(result, expected.at(c.winner));
    // In the beside rows this also shows that TemporaryFolder made the Temp folder.
    EXPECT_TRUE(Exists(result));
}

INSTANTIATE_TEST_SUITE_P(Environment, TemporaryFolderTable,
                         ::testing::Values(TemporaryCase{true, true, true, true, L"profile"},
                                           TemporaryCase{false, true, true, true, L"tmp"},
                                           TemporaryCase{false, false, true, true, L"temp"},
                                           TemporaryCase{false, false, false, true, L"beside"},
                                           TemporaryCase{false, false, false, false, L"beside"}));

}  // namespace
