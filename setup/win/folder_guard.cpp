#include "setup/win/folder_guard.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <vector>

#include "setup/folder_guard.h"
#include "setup/path_text.h"
#include "setup/win/paths.h"

namespace {

using folder_guard::ProtectedFolders;

// Refused with everything below them.
const int kSystemTrees[] = {CSIDL_WINDOWS, CSIDL_SYSTEM, CSIDL_SYSTEMX86};

// Refused, and so is every folder above them.
const int kProtectedShellFolders[] = {
    CSIDL_PROGRAM_FILES,     CSIDL_PROGRAM_FILESX86,       CSIDL_PROGRAM_FILES_COMMON, CSIDL_PROGRAM_FILES_COMMONX86,
    CSIDL_COMMON_APPDATA,    CSIDL_DESKTOPDIRECTORY,       CSIDL_PERSONAL,             CSIDL_MYMUSIC,
    CSIDL_MYPICTURES,        CSIDL_MYVIDEO,                CSIDL_APPDATA,              CSIDL_LOCAL_APPDATA,
    CSIDL_FAVORITES,         CSIDL_STARTMENU,              CSIDL_PROGRAMS,             CSIDL_STARTUP,
    CSIDL_TEMPLATES,         CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_COMMON_DOCUMENTS,    CSIDL_COMMON_MUSIC,
    CSIDL_COMMON_PICTURES,   CSIDL_COMMON_VIDEO,           CSIDL_COMMON_STARTMENU,     CSIDL_COMMON_PROGRAMS,
    CSIDL_COMMON_STARTUP,
};

// Folders the older folder ids have no name for.
const KNOWNFOLDERID* const kProtectedKnownFolders[] = {&FOLDERID_Downloads, &FOLDERID_LocalAppDataLow,
                                                       &FOLDERID_PublicDownloads};

// A 32-bit program sees the x86 Program Files through the shell; the native
// ones, and the shared roots, come from the environment.
const wchar_t* const kProtectedVariables[] = {L"%ProgramW6432%", L"%CommonProgramW6432%", L"%ProgramData%",
                                              L"%ALLUSERSPROFILE%", L"%PUBLIC%", L"%TEMP%", L"%TMP%"};

constexpr wchar_t kProfileListKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
// Values of that key naming the Users folder and the shared profiles.
const wchar_t* const kProfileListFolders[] = {L"ProfilesDirectory", L"Public", L"Default"};

std::wstring Expanded(const std::wstring& text) {
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::wstring expanded(needed, L'\0');
    const DWORD length = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed);
    if (length == 0 || length > needed) return {};
    expanded.resize(length - 1);
    // An unset variable stays as its name, which is no folder.
    return expanded.find(L'%') == std::wstring::npos ? expanded : std::wstring();
}

std::wstring ShellFolderPath(int csidl) {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

std::wstring KnownFolderPath(const KNOWNFOLDERID& id) {
    wchar_t* path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path) result = path;
    CoTaskMemFree(path);
    return result;
}

// Cuts |path| back to its longest part that exists; returns what was cut
// (starting with "\"), so that the part can be resolved and put back.
std::wstring CutToExistingPart(std::wstring& path) {
    std::wstring tail;
    while (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const size_t separator = path.find_last_of(L'\\', path.size() > 1 ? path.size() - 2 : 0);
        if (separator == std::wstring::npos || separator < 2) return tail;
        tail.insert(0, path.substr(separator));
        path.resize(separator + (separator == 2 ? 1 : 0));
    }
    return tail;
}

std::wstring LongPath(const std::wstring& existing) {
    const DWORD needed = GetLongPathNameW(existing.c_str(), nullptr, 0);
    if (needed == 0) return existing;
    std::wstring resolved(needed, L'\0');
    const DWORD length = GetLongPathNameW(existing.c_str(), resolved.data(), needed);
    if (length == 0 || length >= needed) return existing;
    resolved.resize(length);
    return resolved;
}

// What the file system reaches through junctions, symbolic links and
// substituted drives; empty when it cannot tell.
std::wstring FinalPath(const std::wstring& existing) {
    HANDLE handle = CreateFileW(existing.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.assign(length + 1, L'\0');
        length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    CloseHandle(handle);
    if (length == 0 || length >= final.size()) return {};
    final.resize(length);
    StripLongPathPrefix(final);
    return final;
}

// The resolved existing part and the part that was cut off; a drive root
// already ends with the separator the cut part starts with.
std::wstring Joined(const std::wstring& existing, const std::wstring& tail) {
    if (!existing.empty() && existing.back() == L'\\' && !tail.empty()) return existing + tail.substr(1);
    return existing + tail;
}

struct ResolvedFolder {
    std::wstring longPath;
    std::wstring finalPath;  // empty when the file system cannot tell
};

// Only a full drive path is resolved: anything else would depend on the
// current folder. Short names are resolved on the part that exists.
bool Resolve(const std::wstring& text, ResolvedFolder& resolved) {
    std::wstring path = text;
    TrimWhiteSpace(path);
    Unquote(path, true);
    StripLongPathPrefix(path);
    ForwardSlashesToBackslashes(path);
    if (!folder_guard::IsAbsoluteDrivePath(path)) return false;
    path = FullPath(path);
    if (path.empty()) return false;
    const std::wstring tail = CutToExistingPart(path);
    resolved.longPath = Joined(LongPath(path), tail);
    const std::wstring final = FinalPath(path);
    resolved.finalPath = final.empty() ? std::wstring() : Joined(final, tail);
    return true;
}

// The spellings of one folder the guard compares: its long name and the
// folder the file system really reaches. Upper case, since the system folds
// non-ASCII letters too.
std::vector<std::wstring> Spellings(const ResolvedFolder& resolved) {
    std::vector<std::wstring> spellings = {resolved.longPath};
    if (!resolved.finalPath.empty()) spellings.push_back(resolved.finalPath);
    for (std::wstring& spelling : spellings) CharUpperBuffW(spelling.data(), static_cast<DWORD>(spelling.size()));
    return spellings;
}

void AddSpellings(std::vector<std::wstring>& list, const std::wstring& folder) {
    ResolvedFolder resolved;
    if (folder.empty() || !Resolve(folder, resolved)) return;
    for (std::wstring& spelling : Spellings(resolved)) list.push_back(std::move(spelling));
}

std::wstring RegistryText(HKEY key, const wchar_t* subKey, const wchar_t* name) {
    wchar_t buffer[MAX_PATH] = {};
    DWORD size = sizeof(buffer) - sizeof(wchar_t);
    if (RegGetValueW(key, subKey, name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, buffer, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    return Expanded(buffer);
}

void AddProfileFolder(ProtectedFolders& folders, const std::wstring& profile) {
    if (profile.empty()) return;
    ProtectedFolders profileFolders;
    folder_guard::AddProfile(profileFolders, profile);
    for (const std::wstring& folder : profileFolders.folders) AddSpellings(folders.folders, folder);
}

// Every profile the system knows, not only the one running this program.
void AddProfiles(ProtectedFolders& folders) {
    HKEY list = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProfileListKey, 0, KEY_READ | KEY_WOW64_64KEY, &list) != ERROR_SUCCESS) {
        return;
    }
    for (const wchar_t* name : kProfileListFolders) AddSpellings(folders.folders, RegistryText(list, nullptr, name));
    wchar_t sid[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = ARRAYSIZE(sid);
        if (RegEnumKeyExW(list, index, sid, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        AddProfileFolder(folders, RegistryText(list, sid, L"ProfileImagePath"));
    }
    RegCloseKey(list);
}

ProtectedFolders GatherProtectedFolders() {
    ProtectedFolders folders;
    wchar_t windows[MAX_PATH] = {};
    if (GetSystemWindowsDirectoryW(windows, MAX_PATH)) AddSpellings(folders.trees, windows);
    for (int csidl : kSystemTrees) AddSpellings(folders.trees, ShellFolderPath(csidl));
    for (int csidl : kProtectedShellFolders) AddSpellings(folders.folders, ShellFolderPath(csidl));
    for (const KNOWNFOLDERID* id : kProtectedKnownFolders) AddSpellings(folders.folders, KnownFolderPath(*id));
    for (const wchar_t* variable : kProtectedVariables) AddSpellings(folders.folders, Expanded(variable));
    const std::wstring profile = ShellFolderPath(CSIDL_PROFILE);
    AddProfileFolder(folders, profile);
    // The Users folder, even where the profile list cannot be read.
    if (!profile.empty()) AddSpellings(folders.folders, ParentFolder(profile));
    AddProfiles(folders);
    AddSpellings(folders.folders, TemporaryFolder());
    return folders;
}

// Gathered once: the system's and the users' folders do not move during a
// run, and gathering them costs far more than judging a path.
const ProtectedFolders& ProtectedFoldersOfThisRun() {
    static const ProtectedFolders folders = GatherProtectedFolders();
    return folders;
}

}  // namespace

std::wstring AllowedFolder(const std::wstring& folder) {
    ResolvedFolder resolved;
    if (!Resolve(folder, resolved)) return {};
    const ProtectedFolders& folders = ProtectedFoldersOfThisRun();
    for (const std::wstring& spelling : Spellings(resolved)) {
        if (folder_guard::JudgeFolder(spelling, folders) != folder_guard::Verdict::kAllowed) return {};
    }
    return resolved.longPath;
}

bool IsFolderAllowed(const std::wstring& folder) { return !AllowedFolder(folder).empty(); }
