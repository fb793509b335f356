// Process-wide state of one run: the modes the command line chose, the
// restart request the uninstallation raises, and the single-instance mutex.
// Flags are only ever set during a run, never cleared.
#pragma once

#include <string>

struct RunState {
    void* mutex = nullptr;  // HANDLE of "ZorSetup Mutex"; empty after a one-shot run
    bool uninstallMode = false;
    bool automaticMode = false;
    bool hiddenMode = false;
    bool restartNeeded = false;
    // The product asks for the restart question after an uninstallation.
    bool offerRestart = false;
    // An older version of the product is installed and is being replaced,
    // in its own folder (empty when its entry does not say).
    bool upgrade = false;
    std::wstring upgradeFolder;
    // The same or a newer version is installed: the run stopped at the start.
    bool alreadyInstalled = false;
    // A step failed or was refused; the run still did what it could.
    bool failed = false;
};
