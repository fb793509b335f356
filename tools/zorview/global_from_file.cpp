/*
 * Reads the document from disk and copies the running program to a temporary file. It writes the
 * document into the copy as the "XML" resource with the framework's global id, loads the copy as a
 * data file and hands that module to the framework's loader. Once the copy exists, it is deleted
 * on every path.
 */
#include "tools/zorview/global_from_file.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "zelgui/xml/win/global_res.h"

namespace zorview {

namespace {

bool ReadFileBytes(const std::wstring& path, std::vector<char>& bytes) {
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // An empty file counts as a failure.
    return !bytes.empty();
}

std::wstring TemporaryCopyOfSelf() {
    wchar_t self[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    wchar_t copy[MAX_PATH] = {};
    // GetTempFileNameW with 0 creates the file, so CopyFileW is told to overwrite it.
    if (!::GetModuleFileNameW(nullptr, self, MAX_PATH) || !::GetTempPathW(MAX_PATH, folder) ||
        !::GetTempFileNameW(folder, L"zvw", 0, copy) || !::CopyFileW(self, copy, FALSE))
        return std::wstring();
    return copy;
}

bool PutGlobalDocument(const std::wstring& module, std::vector<char>& document) {
    HANDLE update = ::BeginUpdateResourceW(module.c_str(), FALSE);
    if (!update) return false;
    const bool put = ::UpdateResourceW(update, L"XML", MAKEINTRESOURCEW(ZelGui::kGlobalResourceId),
                                       MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), document.data(),
                                       static_cast<DWORD>(document.size()));
    // A failed update is discarded, which leaves the copy unchanged. The result is true only when
    // both the update and the commit succeed.
    return ::EndUpdateResourceW(update, put ? FALSE : TRUE) && put;
}

}  // namespace

bool LoadGlobalResourcesFromFile(const std::wstring& path) {
    std::vector<char> document;
    if (!ReadFileBytes(path, document)) return false;
    const std::wstring copy = TemporaryCopyOfSelf();
    if (copy.empty()) return false;
    bool loaded = false;
    if (PutGlobalDocument(copy, document)) {
        HMODULE module = ::LoadLibraryExW(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        loaded = module && ZelGui::CZelGuiGlobalRes::Instance().LoadGlobalResources(module);
        if (module) ::FreeLibrary(module);
    }
    ::DeleteFileW(copy.c_str());
    return loaded;
}

}  // namespace zorview
