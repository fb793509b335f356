// Chooses the run from the command line: the one-shot jobs (/deldir,
// /reboot) run here and stop the run; otherwise the single-instance mutex
// is taken and the mode flags are set. A second instance stops silently;
// both record their outcome for the exit code.
#pragma once

#include <string>

#include "app/run_state.h"
#include "app/win/reboot.h"
#include "app/win/self_removal.h"

constexpr wchar_t kMutexName[] = L"ZorSetup Mutex";

struct OneShotJobs {
    // True when the folder is gone.
    bool (*removeFolder)(const FolderRemovalJob& job);
    RebootFunction reboot;
};

// True when the normal run should follow.
// A folder removal that was refused or failed is recorded in |state|.
bool EvaluateCommandLine(const wchar_t* commandLine, RunState& state, const OneShotJobs& jobs);
