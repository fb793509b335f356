// The end of an uninstallation: the running uninstaller cannot delete its
// own folder, so it hands the job to a copy of itself in the temporary
// folder, which removes the folder in a one-shot run. Failures are quiet:
// whatever cannot be removed stays on disk.
#pragma once

#include <string>

// Up to ten deletion passes, 30 ms apart, while the folder exists. A drive
// root or a system folder is never touched. True when the folder is gone.
bool RemoveFolder(const std::wstring& folder);

// Copies "zoruninstall.exe" from |installFolder| (ending in "\") into the
// temporary folder and starts it with /deldir (and /reboot), without waiting.
void HandOverToUninstallerCopy(const std::wstring& installFolder, bool reboot);
