// The two tests that stop an installation before any window shows: the
// product is installed already, or an uninstallation waits for a restart.
// Each answers true only when it holds; any failure counts as false.
#pragma once

namespace startup {

// HKEY_LOCAL_MACHINE\Software\Velmora\Velmora AntiVirus Technology Preview
// exists in the registry view of this 32-bit program.
bool IsProductInstalled();

// The product's driver is still among the loaded kernel modules.
bool IsUninstallUnfinished();

}  // namespace startup
