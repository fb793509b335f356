#include "app/win/startup_checks.h"

#include <windows.h>

#include "app/module_list.h"

namespace startup {
namespace {

constexpr wchar_t kProductKey[] = L"Software\\Velmora\\Velmora AntiVirus Technology Preview";
constexpr ULONG kSystemModuleInformation = 11;

using QuerySystemInformation = LONG(WINAPI*)(ULONG infoClass, PVOID buffer, ULONG size, PULONG returned);

}  // namespace

bool IsProductInstalled() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

bool IsUninstallUnfinished() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(ntdll ? GetProcAddress(ntdll, "ZwQuerySystemInformation") : nullptr));
    if (!query) return false;
    return IsDriverLoaded(
        [query](void* buffer, uint32_t size) {
            return static_cast<uint32_t>(query(kSystemModuleInformation, buffer, size, nullptr));
        },
        kDriverName);
}

}  // namespace startup
