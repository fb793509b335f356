/*
 * Tests the folder guard against this machine's real folders. The first test gives it the system's
 * and the users' folders in the spellings a command line may bring: empty text, drive roots, the
 * long-path prefix, quotes and padding, dot segments, 8.3 short names, and relative or
 * drive-relative text. It expects each one refused, both by the yes/no call and as an empty
 * resolved path. The second test expects a product's own folders below those roots to be allowed,
 * and returned by their long names. The helpers use MAX_PATH buffers and give empty text when a
 * call fails.
 */
#include "setup/win/folder_guard.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "setup/win/paths.h"
#include "setup/win/test_support.h"

namespace {

// Empty when the shell has no such folder, so that case becomes one more empty entry in the
// refused list.
std::wstring Known(int csidl) {
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

std::wstring ShortName(const std::wstring& path) {
    wchar_t shortName[MAX_PATH] = {};
    return GetShortPathNameW(path.c_str(), shortName, MAX_PATH) ? shortName : L"";
}

std::wstring Expanded(const wchar_t* text) {
    wchar_t buffer[MAX_PATH] = {};
    ExpandEnvironmentStringsW(text, buffer, MAX_PATH);
    return buffer;
}

// The folders of this machine in the spellings a command line may bring.
TEST(FolderGuard, RefusesTheSystemsAndTheUsersFoldersHoweverNamed) {
    const std::wstring programFiles = Known(CSIDL_PROGRAM_FILES);
    const std::wstring shortProgramFiles = ShortName(programFiles);
    // Without short names, the short-name cases below would only repeat the long spellings and
    // prove nothing.
    ASSERT_NE(shortProgramFiles, programFiles) << "this file system gives no short names";
    const std::wstring profile = Known(CSIDL_PROFILE);
    // Each entry should be refused by a different route: "System32\..\Temp" only reaches the
    // Windows tree once the dot segment is resolved, and "c:" and "C:Windows" depend on the
    // drive's current folder.
    const std::wstring refused[] = {
        L"",
        L"C:\\",
        L"c:",
        L"\\\\?\\C:\\",
        Expanded(L"%SystemRoot%"),
        L" \"" + Expanded(L"%SystemRoot%") + L"\\\" ",
        Expanded(L"%SystemRoot%\\system32\\drivers"),
        Expanded(L"%SystemRoot%\\System32\\..\\Temp"),
        programFiles,
        shortProgramFiles,
        shortProgramFiles + L"\\",
        Known(CSIDL_PROGRAM_FILES_COMMON),
        Known(CSIDL_COMMON_APPDATA),
        Known(CSIDL_PERSONAL),
        Known(CSIDL_DESKTOPDIRECTORY),
        Known(CSIDL_APPDATA),
        Known(CSIDL_LOCAL_APPDATA),
        Known(CSIDL_PROGRAMS),
        profile,
        ParentFolder(profile),
        ParentFolder(profile) + L"Public",
        ParentFolder(Known(CSIDL_APPDATA)),
        TemporaryFolder(),
        ShortName(TemporaryFolder()),
        L"windows",
        L"..\\Program Files",
        L"C:Windows",
        L"\\Windows",
    };
    for (const std::wstring& folder : refused) {
        // Both entry points are checked, because callers use either one. PrintToString quotes the
        // folder, so padding and empty text show in a failure message.
        EXPECT_FALSE(IsFolderAllowed(folder)) << ::testing::PrintToString(folder);
        EXPECT_EQ(AllowedFolder(folder), L"") << ::testing::PrintToString(folder);
    }
}

TEST(FolderGuard, AllowsAProductsOwnFoldersByTheirLongNames) {
    const std::wstring programFiles = Known(CSIDL_PROGRAM_FILES);
    // Nothing here needs to exist: the part beyond the existing folder is kept as written.
    EXPECT_EQ(AllowedFolder(programFiles + L"\\Velmora\\Korvane"), programFiles + L"\\Velmora\\Korvane");
    const std::wstring temporary = TemporaryFolder();
    EXPECT_TRUE(IsFolderAllowed(temporary + L"zor_setup"));
    const std::wstring caseFolder = FreshCaseFolder(L"a long case folder name");
    // The 8.3 spelling of an existing folder must resolve to the same long path as the folder's
    // own name.
    EXPECT_EQ(AllowedFolder(ShortName(caseFolder)), AllowedFolder(caseFolder));
    // The dot segment is removed before the missing part is cut off, so the result is the case
    // folder's own path plus "\deeper".
    EXPECT_EQ(AllowedFolder(caseFolder + L"\\missing\\..\\deeper"), caseFolder + L"\\deeper");
    EXPECT_TRUE(IsFolderAllowed(Known(CSIDL_PERSONAL) + L"\\Old Product"));
    // Trace: the path is cut back to "C:\" with the tail "\zor missing\deeper", and Joined drops
    // the tail's leading backslash, so the result is not "C:\\zor…".
    EXPECT_EQ(AllowedFolder(L"C:\\zor missing\\deeper"), L"C:\\zor missing\\deeper");
}

}  // namespace
