/*
 * Tests JudgeFolder against one described machine. A table of path spellings, each with its
 * expected verdict, runs as a parameterised suite, and a separate test checks the folders
 * AddProfile adds.
 */
#include "setup/folder_guard.h"

#include <gtest/gtest.h>

namespace {

using folder_guard::Verdict;

// A machine as the Windows side would describe it, 8.3 names already long.
folder_guard::ProtectedFolders Machine() {
    // The empty entry and the relative entry among the folders are there to be passed over.
    // "C:\Users\ann" and its AppData folders arrive through AddProfile, so they need not be listed
    // here.
    folder_guard::ProtectedFolders machine;
    machine.trees = {L"C:\\Windows"};
    machine.folders = {L"C:\\Program Files",
                       L"C:\\Program Files (x86)",
                       L"C:\\Program Files\\Common Files",
                       L"C:\\ProgramData",
                       L"C:\\Users",
                       L"C:\\Users\\Public",
                       L"D:\\Moved\\Documents",
                       L"C:\\Users\\ann\\AppData\\Local\\Temp",
                       L"",
                       L"relative\\entry"};
    // Each AddProfile call adds the profile itself and the same fourteen folders below it.
    folder_guard::AddProfile(machine, L"C:\\Users\\ann");
    folder_guard::AddProfile(machine, L"C:\\Users\\bob");
    return machine;
}

struct Case {
    const wchar_t* path;
    Verdict verdict;
};

// Prints only the path, so a failing case names the spelling that failed.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << ::testing::PrintToString(c.path); }

class FolderGuardTable : public ::testing::TestWithParam<Case> {};

TEST_P(FolderGuardTable, JudgesEverySpelling) {
    // Machine() is built afresh for every case, so no case sees another's data.
    EXPECT_EQ(folder_guard::JudgeFolder(GetParam().path, Machine()), GetParam().verdict);
}

// "\\?\C:\app" and "\\.\C:\app" fail because they start with a backslash, and "1:\app" because a
// digit is no drive letter. "C:\\" reduces to "C:" because empty parts are skipped. "C:\Windows.
// \Temp" trims to "C:\WINDOWS\TEMP". "C:\WindowsApps", "C:\Users2" and "C:\Program Files Old"
// share a prefix but not a whole part. "...\AppData" is not listed yet holds
// "...\AppData\Roaming". "...\AppData\Local" is listed, so it is kProtected although it holds
// "Temp". "...\Temp\zor_setup" is allowed, since being below a listed folder, unlike a tree, is
// allowed.
INSTANTIATE_TEST_SUITE_P(
    Spellings, FolderGuardTable,
    ::testing::Values(
        // Only a full drive path is judged at all.
        Case{L"", Verdict::kNotAbsolute}, Case{L"drivers", Verdict::kNotAbsolute},
        Case{L"..\\Users", Verdict::kNotAbsolute}, Case{L"C:Users", Verdict::kNotAbsolute},
        Case{L"\\Users", Verdict::kNotAbsolute}, Case{L"\\\\server\\share\\app", Verdict::kNotAbsolute},
        Case{L"\\\\?\\C:\\app", Verdict::kNotAbsolute}, Case{L"\\\\.\\C:\\app", Verdict::kNotAbsolute},
        Case{L"1:\\app", Verdict::kNotAbsolute},
        // Parts the file system would read otherwise than the text says.
        Case{L"C:\\Apps\\..\\Users", Verdict::kNotNormalised}, Case{L"C:\\Apps\\.", Verdict::kNotNormalised},
        Case{L"C:\\Users::$INDEX_ALLOCATION", Verdict::kNotNormalised},
        Case{L"C:\\Users\\*", Verdict::kNotNormalised}, Case{L"C:\\App?", Verdict::kNotNormalised},
        // Drive roots in every spelling.
        Case{L"C:\\", Verdict::kDriveRoot}, Case{L"d:/", Verdict::kDriveRoot}, Case{L"C:\\\\", Verdict::kDriveRoot},
        // The Windows folder and everything in it.
        Case{L"C:\\Windows", Verdict::kInsideSystemTree}, Case{L"c:\\WINDOWS\\", Verdict::kInsideSystemTree},
        Case{L"C:\\Windows\\System32\\drivers", Verdict::kInsideSystemTree},
        Case{L"C:/windows/system32", Verdict::kInsideSystemTree},
        Case{L"C:\\Windows. \\Temp", Verdict::kInsideSystemTree},
        Case{L"C:\\WindowsApps", Verdict::kAllowed},
        // Protected folders themselves, however written.
        Case{L"C:\\Program Files", Verdict::kProtected}, Case{L"c:\\program files\\", Verdict::kProtected},
        Case{L"C:\\Program Files (x86)", Verdict::kProtected}, Case{L"C:\\ProgramData", Verdict::kProtected},
        Case{L"C:\\Program Files\\Common Files", Verdict::kProtected},
        Case{L"C:\\Users\\Public", Verdict::kProtected}, Case{L"C:\\Users\\ann", Verdict::kProtected},
        Case{L"C:\\Users\\bob\\Documents", Verdict::kProtected}, Case{L"C:\\Users\\bob\\Desktop", Verdict::kProtected},
        Case{L"c:\\users\\ann\\downloads", Verdict::kProtected},
        Case{L"C:\\Users\\ann\\AppData\\Roaming", Verdict::kProtected},
        Case{L"C:\\Users\\ann\\AppData\\Local\\Temp", Verdict::kProtected},
        Case{L"D:\\Moved\\Documents", Verdict::kProtected},
        // Every folder above a protected one.
        Case{L"C:\\Users", Verdict::kProtected}, Case{L"C:\\Users\\ann\\AppData", Verdict::kHoldsProtected},
        Case{L"C:\\Users\\ann\\AppData\\Local", Verdict::kProtected}, Case{L"D:\\Moved", Verdict::kHoldsProtected},
        // What a product may own.
        Case{L"C:\\Program Files\\Velmora", Verdict::kAllowed},
        Case{L"C:\\Program Files (x86)\\Velmora\\Korvane", Verdict::kAllowed},
        Case{L"C:\\ProgramData\\Velmora", Verdict::kAllowed},
        Case{L"C:\\Users\\ann\\AppData\\Local\\Velmora", Verdict::kAllowed},
        Case{L"C:\\Users\\ann\\AppData\\Local\\Temp\\zor_setup", Verdict::kAllowed},
        Case{L"C:\\Users\\ann\\Documents\\Old Product", Verdict::kAllowed},
        Case{L"C:\\Users2", Verdict::kAllowed}, Case{L"C:\\Program Files Old", Verdict::kAllowed},
        Case{L"C:\\mydata", Verdict::kAllowed}, Case{L"E:\\Apps\\Here\\", Verdict::kAllowed}));

// "E:\Home" is not listed, but holding the profile makes it kHoldsProtected; "Tools" sits below
// the profile and is allowed.
TEST(FolderGuard, AProfileBringsItsUserFolders) {
    folder_guard::ProtectedFolders folders;
    folder_guard::AddProfile(folders, L"E:\\Home\\carl");
    EXPECT_EQ(folder_guard::JudgeFolder(L"E:\\Home\\carl", folders), Verdict::kProtected);
    EXPECT_EQ(folder_guard::JudgeFolder(L"E:\\Home", folders), Verdict::kHoldsProtected);
    EXPECT_EQ(folder_guard::JudgeFolder(L"E:\\Home\\carl\\Videos", folders), Verdict::kProtected);
    EXPECT_EQ(folder_guard::JudgeFolder(L"E:\\Home\\carl\\AppData\\LocalLow", folders), Verdict::kProtected);
    EXPECT_EQ(folder_guard::JudgeFolder(L"E:\\Home\\carl\\Tools", folders), Verdict::kAllowed);
}

}  // namespace
