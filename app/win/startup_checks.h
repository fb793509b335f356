// The two tests that stop an installation before any window shows: the
// product is installed already, or an uninstallation waits for a restart.
// What they look for comes from the product's profile. Each answers true
// only when it holds; any failure, or nothing to look for, counts as false.
#pragma once

#include <string>

namespace startup {

// |keyPath| ("HKEY_LOCAL_MACHINE\Software\...") exists in the registry view
// of this 32-bit program.
bool IsProductInstalled(const std::wstring& keyPath);

// A loaded kernel module's path ends with |driverName| ("zorknl.sys").
bool IsUninstallUnfinished(const std::wstring& driverName);

}  // namespace startup
