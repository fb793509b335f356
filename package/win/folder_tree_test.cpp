#include "package/win/folder_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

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

std::wstring Levels(const std::wstring& root, int count) {
    std::wstring path = root;
    for (int i = 1; i <= count; ++i) path += L"\\level" + std::to_wstring(i);
    return path;
}

// Ten attempts make 2k - 1 <= 10: five missing levels are the most one call creates.
TEST(FolderTree, CreatesAtMostFiveMissingLevels) {
    const std::wstring five = Levels(TempRoot(L"tree5"), 5);
    EXPECT_TRUE(CreateFolderTree(five));
    EXPECT_TRUE(IsFolder(five));

    const std::wstring six = Levels(TempRoot(L"tree6"), 6);
    EXPECT_FALSE(CreateFolderTree(six));
    EXPECT_FALSE(IsFolder(six));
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
    EXPECT_FALSE(CreateFolderTree(file + L"\\child"));
}

}  // namespace
