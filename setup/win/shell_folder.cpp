/*
 * Looks up a shell folder through SHGetFolderPathW and passes it through CleanUpPath; on failure,
 * empty.
 */
#include "setup/win/shell_folder.h"

#include <shlobj.h>

#include "setup/win/paths.h"

std::wstring ShellFolder(int folderId, HWND owner) {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(owner, folderId, nullptr, SHGFP_TYPE_CURRENT, folder))) return std::wstring();
    return CleanUpPath(folder);
}
