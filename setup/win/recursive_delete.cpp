/*
 * Deletes a folder tree depth first. RecursiveDelete lists the folder, DeleteEntry handles each
 * entry and calls back into RecursiveDelete for real subfolders, and each folder is removed after
 * its contents. Individual removal results are not checked, so a true result only means the top
 * folder could be listed.
 */
#include "setup/win/recursive_delete.h"

#include <windows.h>

namespace {

bool IsLink(DWORD attributes) {
    // INVALID_FILE_ATTRIBUTES has every bit set, the reparse bit included, so it is ruled out
    // first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// FindFirstFileW lists . and .., which would lead back into the folder and up into its parent.
bool IsDotEntry(const wchar_t* name) { return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0; }

void DeleteEntry(const std::wstring& path, DWORD attributes, DeleteCallback callback, void* context) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (IsLink(attributes)) {
            RemoveDirectoryW(path.c_str());
        } else {
            RecursiveDelete(path, callback, context);
        }
        return;
    }
    // A file link keeps its target's attributes: only the link itself goes.
    if ((attributes & FILE_ATTRIBUTE_READONLY) && !IsLink(attributes)) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    DeleteFileW(path.c_str());
    // The callback follows every file attempt, whether or not the deletion worked.
    if (callback) callback(context);
}

}  // namespace

bool RecursiveDelete(const std::wstring& folder, DeleteCallback callback, void* context) {
    if (IsLink(GetFileAttributesW(folder.c_str()))) return RemoveDirectoryW(folder.c_str()) != 0;

    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileW((folder + L"\\*.*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE) return false;
    do {
        if (!IsDotEntry(entry.cFileName)) {
            DeleteEntry(folder + L"\\" + entry.cFileName, entry.dwFileAttributes, callback, context);
        }
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    RemoveDirectoryW(folder.c_str());
    return true;
}
