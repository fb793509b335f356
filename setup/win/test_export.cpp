// Library whose export the library-call tests call: it writes "export.ran"
// beside itself with a value from its dependency.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

extern "C" __declspec(dllimport) int ZorDependencyValue();

extern "C" __declspec(dllexport) void WriteMarker() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&WriteMarker), &self);
    wchar_t path[MAX_PATH];
    const std::wstring library(path, GetModuleFileNameW(self, path, MAX_PATH));
    std::ofstream(std::filesystem::path(library).replace_filename(L"export.ran")) << ZorDependencyValue();
}
