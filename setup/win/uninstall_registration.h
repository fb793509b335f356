// The product's entry in the system's list of installed programs, under
// HKEY_LOCAL_MACHINE "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\"
// and the product's name. Written after an installation, removed by the
// uninstallation; failures are quiet.
#pragma once

#include <cstdint>
#include <string>

#include "setup/script/setup_script.h"

constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Only when the product has its name, web site and publisher.
void WriteUninstallRegistration(const script::SetupScript& script, const std::wstring& installFolder,
                                uint64_t installedBytes);
void RemoveUninstallRegistration(const script::SetupScript& script);

// What the program-list entry says of an installed product.
struct InstalledProduct {
    bool registered = false;
    std::wstring version;   // DisplayVersion, empty when the entry has none
    std::wstring location;  // InstallLocation, empty when the entry has none
};

InstalledProduct ReadInstalledProduct(const std::wstring& productName);
