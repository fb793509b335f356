// Process-wide state of one run: the modes the command line chose, the
// restart request the uninstallation raises, the single-instance mutex, and
// how the run went (which decides its exit code). Flags are only ever set
// during a run, never cleared.
#pragma once

#include <string>

struct RunState {
    void* mutex = nullptr;  // HANDLE of "ZorSetup Mutex"; empty after a one-shot run
    bool uninstallMode = false;
    bool automaticMode = false;
    bool hiddenMode = false;
    // No window and no prompt at all; every question takes its safe answer.
    bool silentMode = false;
    // The installation folder the command line chose (/dir:), as written;
    // empty for the product's own default.
    std::wstring installFolder;
    // Uninstallation: the files are removed and the hand-over finishes the
    // folder. Upgrade: files in use wait for Windows to start again.
    bool restartNeeded = false;
    // The product asks for the restart question after an uninstallation.
    bool offerRestart = false;
    // An older version of the product is installed and is being replaced,
    // in its own folder (empty when its entry does not say).
    bool upgrade = false;
    std::wstring upgradeFolder;
    // Uninstallation: the installation folder sits in the maker's folder that
    // the installation made, which goes too when it is left empty.
    bool ownsMakerFolder = false;

    // A step failed or was refused; the run still did what it could.
    bool failed = false;
    // The person ended the run before any work was done.
    bool cancelled = false;
    bool anotherInstance = false;
    // The same or a newer version is installed: the run stopped at the start.
    bool alreadyInstalled = false;
    // The product needs a restart that this run did not start.
    bool restartPending = false;
};
