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
    // The product asks for the restart question after an uninstallation.
    bool offerRestart = false;
    // A step failed or was refused; the run still did what it could.
    bool failed = false;
};
