#include "package/win/folder_tree.h"

#include <windows.h>

namespace {

constexpr int kMaxAttempts = 10;

}  // namespace

bool CreateFolderTree(const std::wstring& path) {
    std::wstring work = path;
    while (work.size() > 3 && work.back() == L'\\') work.pop_back();
    size_t cut = work.size();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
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
