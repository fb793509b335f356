#include "setup/win/protected_folders.h"

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "setup/win/paths.h"

namespace {

const int kProtectedShellFolders[] = {
    CSIDL_WINDOWS,          CSIDL_SYSTEM,  CSIDL_SYSTEMX86, CSIDL_PROGRAM_FILES,
    CSIDL_PROGRAM_FILESX86, CSIDL_PROFILE,
};

// A 32-bit program sees only the x86 Program Files through the shell; the
// native one comes from the environment.
constexpr wchar_t kNativeProgramFiles[] = L"%ProgramW6432%";

// Full path, upper case, without trailing backslashes; empty when unresolved.
// Resolved with a backslash appended, as a removal lists it: "c:" alone is
// the current folder of drive C, but "c:\*.*" lists the root.
std::wstring ComparisonKey(const std::wstring& folder) {
    const std::wstring clean = CleanUpPath(folder) + L"\\";
    const DWORD needed = GetFullPathNameW(clean.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(clean.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return {};
    full.resize(length);
    while (!full.empty() && full.back() == L'\\') full.pop_back();
    CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    return full;
}

bool IsRoot(const std::wstring& key) {
    if (key.size() == 2 && key[1] == L':') return true;
    return PathIsRootW(key.c_str()) != FALSE;
}

bool IsShellFolder(const std::wstring& key, int csidl) {
    wchar_t path[MAX_PATH];
    return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) && ComparisonKey(path) == key;
}

}  // namespace

bool IsProtectedFolder(const std::wstring& folder) {
    const std::wstring key = ComparisonKey(folder);
    if (key.empty() || IsRoot(key)) return true;
    for (int csidl : kProtectedShellFolders) {
        if (IsShellFolder(key, csidl)) return true;
    }
    return key == ComparisonKey(kNativeProgramFiles) || key == ComparisonKey(TemporaryFolder());
}
