// The uninstallation: the installed setup script's pre-removal actions,
// then its shortcuts and registration, the product's files outside its
// folder, and the installation folder. The entry and the shortcuts go only
// after the actions, so that an uninstallation cut short in a waiting action
// can be run again from the system's list of programs. Single failures are
// passed over; what is in use stays for the self-removal.
#pragma once

#include "setup/win/engine_host.h"
#include "setup/win/script_file.h"

struct UninstallOutcome {
    // The installation folder was emptied: the self-removal finishes it.
    bool filesRemoved = false;
    EngineResult result = EngineResult::kSucceeded;
};

// Ends by closing the dialog, whatever happened. |hiddenMode| (a silent
// uninstallation) skips the actions meant for a person's eyes.
UninstallOutcome Uninstall(IEngineHost& host, const LoadedScript& script, bool hiddenMode);
