// Process-wide state of one run: the modes the command line chose, the
// restart request the uninstallation raises, and the single-instance mutex.
// Flags are only ever set during a run, never cleared.
#pragma once

struct RunState {
    void* mutex = nullptr;  // HANDLE of "ZorSetup Mutex"; empty after a one-shot run
    bool uninstallMode = false;
    bool automaticMode = false;
    bool hiddenMode = false;
    bool restartNeeded = false;
    bool folderRemovalFailed = false;  // /deldir refused by the folder guard, or the folder stayed
};
