/*
 * Writes, removes and reads the product's key under the uninstall list in HKEY_LOCAL_MACHINE,
 * named by the product name from the script. Writing and removing log their registry result and
 * simply return on failure. The write fills in the uninstaller's path, its two quoted command
 * lines, the size and the no-modify and no-repair flags. The read gives back only DisplayVersion
 * and InstallLocation, and only as REG_SZ strings.
 */
#include "setup/win/uninstall_registration.h"

#include <windows.h>

#include "setup/run_log.h"
#include "setup/win/registry.h"

void WriteUninstallRegistration(const script::SetupScript& script, const std::wstring& installFolder,
                                uint64_t installedBytes) {
    const script::Product& product = script.product;
    if (!product.name || !product.url || !product.publisher) return;
    HKEY key = nullptr;
    const LONG created = CreateKeyForWriting(HKEY_LOCAL_MACHINE, kUninstallKey + *product.name, &key);
    LogResult(std::wstring(L"uninstall entry HKEY_LOCAL_MACHINE\\") + kUninstallKey + *product.name, created);
    // If the key cannot be created, no values are written; the log above holds the error code.
    if (created != ERROR_SUCCESS) return;
    const std::wstring uninstaller = installFolder + L"\\zoruninstall.exe";
    SetStringValue(key, L"DisplayIcon", uninstaller);
    SetStringValue(key, L"DisplayName", *product.name);
    SetStringValue(key, L"HelpLink", *product.url);
    SetStringValue(key, L"Publisher", *product.publisher);
    // Quoted, so that a folder with spaces can never start another program.
    SetStringValue(key, L"UninstallString", L"\"" + uninstaller + L"\" /uninstall");
    // What a deployment tool runs to remove the product without a person.
    SetStringValue(key, L"QuietUninstallString", L"\"" + uninstaller + L"\" /uninstall /silent");
    if (!script.profile.version.empty()) SetStringValue(key, L"DisplayVersion", script.profile.version);
    SetStringValue(key, L"InstallLocation", installFolder);
    // Bytes are rounded up to whole kilobytes: 1025 bytes give (1025 + 1023) / 1024 = 2.
    SetDwordValue(key, L"EstimatedSize", static_cast<DWORD>((installedBytes + 1023) / 1024));
    SetDwordValue(key, L"NoModify", 1);
    SetDwordValue(key, L"NoRepair", 1);
    RegCloseKey(key);
}

void RemoveUninstallRegistration(const script::SetupScript& script) {
    if (!script.product.name) return;
    HKEY uninstall = nullptr;
    const LONG opened = OpenKeyForWriting(HKEY_LOCAL_MACHINE, kUninstallKey, &uninstall);
    // Deletes the subkey named after the product from the opened list key. If the list key itself
    // cannot be opened, that error is the one logged.
    const LONG removed = opened == ERROR_SUCCESS ? RegDeleteKeyW(uninstall, script.product.name->c_str()) : opened;
    LogResult(L"remove uninstall entry " + *script.product.name, removed);
    if (opened == ERROR_SUCCESS) RegCloseKey(uninstall);
}

namespace {

std::wstring StringValue(HKEY key, const wchar_t* name) {
    wchar_t text[1024] = {};
    DWORD type = 0;
    // One wchar_t is held back, so the zero-filled buffer keeps a terminator even when the stored
    // string fills the rest without one.
    DWORD bytes = sizeof text - sizeof(wchar_t);
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &bytes) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::wstring();
    }
    return text;
}

}  // namespace

InstalledProduct ReadInstalledProduct(const std::wstring& productName) {
    InstalledProduct product;
    HKEY key = nullptr;
    // An empty name would open the list itself.
    if (productName.empty()) return product;
    // Opened for reading only. A missing entry leaves registered false and both strings empty.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (kUninstallKey + productName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return product;
    }
    product.registered = true;
    product.version = StringValue(key, L"DisplayVersion");
    product.location = StringValue(key, L"InstallLocation");
    RegCloseKey(key);
    return product;
}
