/*
 * Tests RecursiveDelete on trees built in fresh folders: a read-only file, a file held open,
 * folders that cannot be listed, paths longer than MAX_PATH, and links prepared outside the test.
 * CountCall counts the callbacks, so each test also checks how many file deletions were attempted.
 */
#include "setup/win/recursive_delete.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "setup/win/test_support.h"

namespace {

// The context is an int counter owned by the test.
void CountCall(void* context) { ++*static_cast<int*>(context); }

// Builds |files| (relative paths, folders made on the way) below a fresh folder.
std::wstring Tree(const wchar_t* name, std::initializer_list<const wchar_t*> files) {
    const std::wstring root = FreshCaseFolder(name);
    for (const wchar_t* file : files) {
        const std::filesystem::path path = std::filesystem::path(root) / file;
        std::filesystem::create_directories(path.parent_path());
        // Each file gets one byte, so every entry in files names a file, never an empty folder.
        WriteBytes(path.wstring(), "x");
    }
    return root;
}

TEST(RecursiveDelete, RemovesReadOnlyFilesAndCountsFilesOnly) {
    // Three files and one empty folder: a count of 3 shows that the folder brought no callback.
    const std::wstring root = Tree(L"readonly", {L"locked.txt", L"a\\b.txt", L"a\\deeper\\c.txt"});
    CreateDirectoryW((root + L"\\empty").c_str(), nullptr);
    ASSERT_TRUE(SetFileAttributesW((root + L"\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));

    int calls = 0;
    EXPECT_TRUE(RecursiveDelete(root, CountCall, &calls));
    EXPECT_FALSE(Exists(root));
    EXPECT_EQ(calls, 3);
}

TEST(RecursiveDelete, AFileInUseKeepsItselfAndTheFoldersAboveIt) {
    const std::wstring root =
        Tree(L"in_use", {L"keep\\deep\\held.txt", L"keep\\deep\\other.txt", L"gone\\x.txt", L"y.txt"});
    const std::wstring held = root + L"\\keep\\deep\\held.txt";
    // Share mode 0 keeps the file open with no sharing, so deleting it fails until the handle is
    // closed after the call.
    HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);

    int calls = 0;
    EXPECT_TRUE(RecursiveDelete(root, CountCall, &calls));
    CloseHandle(handle);
    EXPECT_TRUE(Exists(held));
    EXPECT_FALSE(Exists(root + L"\\keep\\deep\\other.txt"));
    EXPECT_FALSE(Exists(root + L"\\gone"));
    EXPECT_FALSE(Exists(root + L"\\y.txt"));
    // held.txt is counted too, because its deletion is attempted, so calls is 4 though only three
    // files go.
    EXPECT_EQ(calls, 4);
}

TEST(RecursiveDelete, AFolderThatCannotBeListedIsLeftAlone) {
    const std::wstring root = Tree(L"unlisted", {L"file.txt"});
    int calls = 0;
    // Both a missing folder and a file fail the listing, since the pattern is path\*.*; nothing is
    // deleted and nothing is counted.
    EXPECT_FALSE(RecursiveDelete(root + L"\\missing", CountCall, &calls));
    EXPECT_FALSE(RecursiveDelete(root + L"\\file.txt", CountCall, &calls));
    EXPECT_TRUE(Exists(root + L"\\file.txt"));
    EXPECT_EQ(calls, 0);
}

// Entry paths longer than the platform's classic 260 characters.
TEST(RecursiveDelete, PathsBeyondMaxPathAreBuiltWithoutALimit) {
    const std::wstring level(60, L'L');
    std::wstring deep = FreshCaseFolder(L"long");
    const std::wstring root = deep;
    // Each level adds a backslash and 60 characters until the path is at least 2 * MAX_PATH = 520
    // characters long; the file then goes one name deeper.
    while (deep.size() < 2 * MAX_PATH) {
        deep += L"\\" + level;
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr)) << "the platform refuses long paths";
    }
    WriteBytes(deep + L"\\" + level + L".txt", "x");
    int calls = 0;
    EXPECT_TRUE(RecursiveDelete(root, CountCall, &calls));
    EXPECT_FALSE(Exists(root));
    EXPECT_EQ(calls, 1);
}

// The link fixture comes from the host (Wine shows a Unix symbolic link to a
// folder as a reparse point): tree\linked and toplink point at outside.
class LinkedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_fixture = TestFile(L"link_fixture");
        // The fixture folder comes from the test support; without it the test is skipped rather
        // than failed.
        if (m_fixture.empty()) GTEST_SKIP() << "no link fixture passed";
        ASSERT_TRUE(GetFileAttributesW(Path(L"tree\\linked").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT)
            << "the platform shows the fixture's link as a plain folder";
    }
    std::wstring Path(const wchar_t* name) const { return m_fixture + L"\\" + name; }
    // Wine 8 removes a link's target instead of the link (and only when it is
    // empty), so only a platform that removes the link itself can show it gone.
    bool PlatformRemovesLinks() const {
        // Both must hold: probe_link is removed, and probe_target's file still exists afterwards.
        return RemoveDirectoryW(Path(L"probe_link").c_str()) && Exists(Path(L"probe_target\\kept.txt"));
    }
    std::wstring m_fixture;
};

TEST_F(LinkedFolder, IsRemovedButNeverFollowed) {
    const bool removesLinks = PlatformRemovesLinks();
    int calls = 0;
    EXPECT_TRUE(RecursiveDelete(Path(L"tree"), CountCall, &calls));
    // The result is not checked; what matters is that nothing in the link's target is touched.
    RecursiveDelete(Path(L"toplink"), CountCall, &calls);
    EXPECT_TRUE(Exists(Path(L"outside\\kept.txt")));
    EXPECT_FALSE(Exists(Path(L"tree\\file.txt")));
    // Only tree\file.txt is counted, because files under a link are never listed.
    EXPECT_EQ(calls, 1);

    if (!removesLinks) GTEST_SKIP() << "links not checked for removal: this platform cannot remove a link alone";
    EXPECT_FALSE(Exists(Path(L"tree")));
    EXPECT_FALSE(Exists(Path(L"toplink")));
}

}  // namespace
