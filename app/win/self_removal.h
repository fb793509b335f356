// The end of an uninstallation: the running uninstaller cannot delete its
// own folder, so it hands the job to a copy of itself in the temporary
// folder, which removes the folder in a one-shot run. Failures are quiet:
// whatever cannot be removed stays on disk.
#pragma once

#include <cstdint>
#include <string>

// Up to ten deletion passes, 30 ms apart, while the folder exists. True when
// the folder is gone; false when the folder guard refused it (nothing is
// touched then) or something in it resisted every pass.
bool RemoveFolder(const std::wstring& folder);

// The job a /deldir run does, as the hand-over describes it.
struct FolderRemovalJob {
    std::wstring folder;
    // The uninstaller still ending; its files stay locked until it has gone.
    uint32_t waitForProcess = 0;
    // The folder's parent goes too when it is left empty.
    bool withEmptyParent = false;
};

// Waits (at most 30 s) for the process, removes the folder, its empty parent
// when asked, and this program's own copy in the temporary folder when it
// can. True when the folder is gone.
bool RunFolderRemoval(const FolderRemovalJob& job);

// Copies "zoruninstall.exe" from |installFolder| (ending in "\") into the
// temporary folder and starts it with /deldir (and /reboot), without waiting;
// the copy waits for the process |uninstaller| (this one) to end first.
void HandOverToUninstallerCopy(const std::wstring& installFolder, bool reboot, bool withEmptyParent,
                               uint32_t uninstaller);
