/*
 * Answers the two startup questions from the header. IsProductInstalled resolves the root hive
 * with SplitRootKey on a copy of the path, then tries to open the rest for reading and closes it
 * at once. IsUninstallUnfinished converts the driver name to the system code page and passes
 * IsDriverLoaded a wrapper around ntdll's ZwQuerySystemInformation that is fixed to one
 * information class. Neither function keeps state between calls.
 */
#include "app/win/startup_checks.h"

#include <windows.h>

#include "app/module_list.h"
#include "setup/win/registry.h"

namespace startup {
namespace {

constexpr ULONG kSystemModuleInformation = 11;

using QuerySystemInformation = LONG(WINAPI*)(ULONG infoClass, PVOID buffer, ULONG size, PULONG returned);

// Module paths come back as 8-bit text of the system's code page.
std::string ToSystemCodePage(const std::wstring& text) {
    // With -1 as the length, the measured size counts the terminating null, so 1 means empty text
    // and 0 means the conversion failed.
    const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &bytes[0], size, nullptr, nullptr);
    // Drops the null that the second call wrote into the last byte.
    bytes.resize(size - 1);
    return bytes;
}

}  // namespace

bool IsProductInstalled(const std::wstring& keyPath) {
    std::wstring subKey = keyPath;
    HKEY root = SplitRootKey(subKey);
    HKEY key = nullptr;
    if (!root || subKey.empty() || RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

bool IsUninstallUnfinished(const std::wstring& driverName) {
    const std::string driver = ToSystemCodePage(driverName);
    if (driver.empty()) return false;
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(ntdll ? GetProcAddress(ntdll, "ZwQuerySystemInformation") : nullptr));
    // Without ntdll or its export, the check answers false rather than stopping startup.
    if (!query) return false;
    return IsDriverLoaded(
        [query](void* buffer, uint32_t size) {
            return static_cast<uint32_t>(query(kSystemModuleInformation, buffer, size, nullptr));
        },
        driver.c_str());
}

}  // namespace startup
