#include "app/win/path_switches.h"

#include <windows.h>

#include "setup/win/folder_guard.h"
#include "setup/win/paths.h"

namespace {

// "C:\..." or "\\server\share\...": a folder relative to the current one
// would land wherever the deployment tool happened to start the program.
bool IsAbsolute(const std::wstring& path) {
    const bool drive = path.size() >= 3 && path[1] == L':' && path[2] == L'\\' &&
                       ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    // Device paths ("\\.\", "\\?\") name no plain folder.
    const bool share = path.size() > 3 && path.compare(0, 2, L"\\\\") == 0 && path[2] != L'.' && path[2] != L'?';
    return drive || share;
}

// Absolute, without wildcards, fully resolved; empty otherwise.
std::wstring ValidPath(const std::wstring& value) {
    const std::wstring clean = CleanUpPath(value);
    if (!IsAbsolute(clean) || clean.find_first_of(L"*?\"<>|") != std::wstring::npos) return {};
    std::wstring full = FullPath(clean);
    while (full.size() > 3 && full.back() == L'\\') full.pop_back();
    return full;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

std::wstring InstallFolderFromSwitch(const std::wstring& value) {
    const std::wstring full = ValidPath(value);
    if (full.empty() || (Exists(full) && !IsFolder(full))) return {};
    return AllowedFolder(full);
}

std::wstring LogFileFromSwitch(const std::wstring& value) {
    const std::wstring full = ValidPath(value);
    return full.empty() || IsFolder(full) ? std::wstring() : full;
}
