#include "package/win/folder_tree.h"

#include <windows.h>

#include <algorithm>

bool CreateFolderTree(const std::wstring& path) {
    std::wstring work = path;
    while (work.size() > 3 && work.back() == L'\\') work.pop_back();
    size_t cut = work.size();
    // Mend: a fixed ten attempts stopped at five missing levels. Each level
    // is tried at most twice (going back, coming forward), which bounds the loop.
    const size_t maxAttempts = 2 * (std::count(work.begin(), work.end(), L'\\') + 1);
    for (size_t attempt = 0; attempt < maxAttempts; ++attempt) {
        const std::wstring current = work.substr(0, cut);
        if (CreateDirectoryW(current.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) {
            if (cut == work.size()) return true;
            cut = work.find(L'\\', cut + 1);
            if (cut == std::wstring::npos) cut = work.size();
        } else if (GetLastError() == ERROR_PATH_NOT_FOUND) {
            const size_t back = current.rfind(L'\\');
            if (back == std::wstring::npos || back == 0) return false;
            cut = back;
        } else {
            return false;
        }
    }
    return false;
}
