/*
 * Turns profile paths whose first component is one of four root names into full paths, and removes
 * them. RootFolder maps a root name to a shell folder or to the system drive, and
 * ExpandProfilePath joins that with the rest of the path. RemoveProfilePath deletes the file, or
 * the allowed part of the folder, and then clears the emptied folders up to the root.
 */
#include "setup/win/profile_paths.h"

#include <windows.h>
#include <shlobj.h>

#include "setup/win/folder_guard.h"
#include "setup/win/recursive_delete.h"
#include "setup/win/shell_folder.h"

namespace {

std::wstring SystemDrive() {
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // Zero means failure, and a length of MAX_PATH or more means the buffer was too small; either
    // gives an empty drive, which ExpandProfilePath treats as an unknown root.
    if (length == 0 || length >= MAX_PATH) return std::wstring();
    // Only the drive letter is kept: C:\Windows\system32 gives C:.
    return std::wstring(1, system[0]) + L":";
}

std::wstring RootFolder(const std::wstring& variable) {
    const struct {
        const wchar_t* name;
        int folderId;
    } roots[] = {{L"%LOCALAPPDATA%", CSIDL_LOCAL_APPDATA}, {L"%APPDATA%", CSIDL_APPDATA},
                 {L"%PROGRAMDATA%", CSIDL_COMMON_APPDATA}};
    for (const auto& root : roots) {
        if (lstrcmpiW(variable.c_str(), root.name) == 0) return ShellFolder(root.folderId, nullptr);
    }
    // A name matching none of the four roots gives an empty string.
    return lstrcmpiW(variable.c_str(), L"%SYSTEMDRIVE%") == 0 ? SystemDrive() : std::wstring();
}

// Mend: the folders that held the removed path stayed behind, empty, up to
// the root folder it was named below; only empty ones go.
void RemoveEmptyFoldersAbove(const std::wstring& path, const std::wstring& root) {
    std::wstring folder = path;
    // Each pass cuts off the last component and tries to remove what is left. The loop stops at
    // the first folder that does not go, and before a cut at root's length. For root R and full
    // path R\A\B\f, it tries R\A\B and then R\A, but never R.
    for (size_t cut = folder.rfind(L'\\'); cut != std::wstring::npos && cut > root.size(); cut = folder.rfind(L'\\')) {
        folder.resize(cut);
        if (!RemoveDirectoryW(folder.c_str())) return;
    }
}

}  // namespace

std::wstring ExpandProfilePath(const std::wstring& path) {
    // Without a backslash there is no root name to look up, so the result is empty.
    const size_t separator = path.find(L'\\');
    if (separator == std::wstring::npos) return std::wstring();
    const std::wstring root = RootFolder(path.substr(0, separator));
    return root.empty() ? std::wstring() : root + path.substr(separator);
}

void RemoveProfilePath(const script::ProfilePath& path) {
    const std::wstring full = ExpandProfilePath(path.path);
    if (full.empty()) return;
    if (path.kind == script::ProfilePath::Kind::kFile) {
        DeleteFileW(full.c_str());
    } else {
        const std::wstring allowed = AllowedFolder(full);
        if (!allowed.empty()) RecursiveDelete(allowed, nullptr, nullptr);
    }
    // The root is looked up again because full holds only the resolved text, and its length tells
    // the loop where to stop.
    RemoveEmptyFoldersAbove(full, RootFolder(path.path.substr(0, path.path.find(L'\\'))));
}
