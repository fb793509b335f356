#include "setup/win/protected_folders.h"

#include <gtest/gtest.h>

#include "setup/win/paths.h"
#include "setup/win/test_support.h"

namespace {

struct ProtectedCase {
    std::wstring folder;
    bool isProtected;
};

class ProtectedFolderTable : public ::testing::TestWithParam<ProtectedCase> {};

TEST_P(ProtectedFolderTable, RefusesTheSystemsOwnFolders) {
    EXPECT_EQ(IsProtectedFolder(GetParam().folder), GetParam().isProtected)
        << ::testing::PrintToString(GetParam().folder);
}

// The folders are named through the environment, as the program meets them.
INSTANTIATE_TEST_SUITE_P(
    Folders, ProtectedFolderTable,
    ::testing::Values(ProtectedCase{L"C:\\", true}, ProtectedCase{L"c:", true}, ProtectedCase{L"\\\\?\\C:\\", true},
                      ProtectedCase{L"", true}, ProtectedCase{L"%SystemRoot%", true},
                      ProtectedCase{L" \"C:\\WINDOWS\\\" ", true}, ProtectedCase{L"c:/windows/.", true},
                      ProtectedCase{L"%SystemRoot%\\system32\\", true},
                      ProtectedCase{L"%SystemRoot%\\System32\\drivers", false},
                      ProtectedCase{L"%ProgramFiles%", true}, ProtectedCase{L"%ProgramFiles%\\", true},
                      ProtectedCase{L"%ProgramFiles%\\Velmora", false}, ProtectedCase{L"%USERPROFILE%", true},
                      ProtectedCase{L"%USERPROFILE%\\Desktop", false},
                      ProtectedCase{L"%SystemRoot%\\..\\windows\\system32\\..", true}));

// TemporaryFolder ends with a backslash, so cutting the last character checks the form without
// one; a name below the folder is not protected.
TEST(ProtectedFolder, TheTemporaryFolderButNotWhatIsInIt) {
    const std::wstring temporary = TemporaryFolder();
    EXPECT_TRUE(IsProtectedFolder(temporary));
    EXPECT_TRUE(IsProtectedFolder(temporary.substr(0, temporary.size() - 1)));
    EXPECT_FALSE(IsProtectedFolder(temporary + L"zor_setup"));
    EXPECT_FALSE(IsProtectedFolder(FreshCaseFolder(L"unprotected")));
}

}  // namespace
