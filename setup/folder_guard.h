// The judgement of the one folder guard, on text alone: may this folder be
// chosen for a product and removed with everything in it? The Windows side
// (setup/win/folder_guard.h) resolves the path and gathers the protected
// folders; this part only compares. Anything it cannot read is refused.
#pragma once

#include <string>
#include <vector>

namespace folder_guard {

// The system's own folders, as absolute drive paths.
struct ProtectedFolders {
    // Refused with everything below them (the Windows folder).
    std::vector<std::wstring> trees;
    // Refused themselves, and so is every folder that holds one of them.
    std::vector<std::wstring> folders;
};

enum class Verdict {
    kAllowed,
    kNotAbsolute,     // not "X:\...": relative, drive-relative, rooted, a share or a device
    kNotNormalised,   // "." or ".." parts, a stream ":", wildcards
    kDriveRoot,
    kInsideSystemTree,
    kProtected,
    kHoldsProtected,  // a parent of a protected folder: removing it removes that one too
};

// "X:\..." (either slash): the only form the guard resolves; a relative,
// drive-relative or rooted path would depend on the current folder.
bool IsAbsoluteDrivePath(const std::wstring& path);

// A profile and the folders every profile holds (Desktop, Documents, the
// AppData roots...), for profiles whose known folders cannot be asked for.
void AddProfile(ProtectedFolders& folders, const std::wstring& profile);

// |path| should come absolute, long-named and normalised; names compare
// ignoring ASCII case, and a part's trailing dots and blanks are dropped as
// the file system drops them. Protected entries that are not absolute drive
// paths (an unresolved, empty folder) are passed over.
Verdict JudgeFolder(const std::wstring& path, const ProtectedFolders& folders);

}  // namespace folder_guard
