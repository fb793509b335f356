/*
 * Tests CreateFolderTree under the temporary folder: chains of 1, 6 and 12 missing levels, an
 * existing folder, a trailing backslash, and a plain file standing where a folder must go.
 */
#include "package/win/folder_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Creates the root if needed and ignores the result, so a rerun reuses the existing root.
std::wstring TempRoot(const wchar_t* name) {
    wchar_t buffer[MAX_PATH];
    GetTempPathW(MAX_PATH, buffer);
    std::wstring root = std::wstring(buffer) + name;
    CreateDirectoryW(root.c_str(), nullptr);
    return root;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// For example, a count of 2 gives root\level1\level2.
std::wstring Levels(const std::wstring& root, int count) {
    std::wstring path = root;
    for (int i = 1; i <= count; ++i) path += L"\\level" + std::to_wstring(i);
    return path;
}

// Once, ten attempts stopped the tree at five missing levels.
TEST(FolderTree, CreatesEveryMissingLevel) {
    for (int levels : {1, 6, 12}) {
        const std::wstring path = Levels(TempRoot((L"tree" + std::to_wstring(levels)).c_str()), levels);
        EXPECT_TRUE(CreateFolderTree(path)) << levels;
        EXPECT_TRUE(IsFolder(path)) << levels;
    }
}

TEST(FolderTree, ExistingFolderAndTrailingBackslash) {
    const std::wstring root = TempRoot(L"tree_existing");
    EXPECT_TRUE(CreateFolderTree(root));
    EXPECT_TRUE(CreateFolderTree(root + L"\\a\\b\\"));
    EXPECT_TRUE(IsFolder(root + L"\\a\\b"));
}

TEST(FolderTree, AFileInTheWayFails) {
    const std::wstring root = TempRoot(L"tree_file");
    const std::wstring file = root + L"\\blocker";
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    CloseHandle(handle);
    // The blocker is a file, so no folder can be made beneath it, and the call must report false.
    EXPECT_FALSE(CreateFolderTree(file + L"\\child"));
}

}  // namespace
