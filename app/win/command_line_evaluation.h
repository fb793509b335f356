// Chooses the run from the command line: the one-shot jobs (/deldir,
// /reboot) run here and stop the run; otherwise the single-instance mutex
// is taken and the mode flags are set. A second instance stops silently.
#pragma once

#include <string>

#include "app/run_state.h"
#include "app/win/reboot.h"

constexpr wchar_t kMutexName[] = L"ZorSetup Mutex";

struct OneShotJobs {
    bool (*removeFolder)(const std::wstring& folder);  // true when the folder is gone
    RebootFunction reboot;
};

// True when the normal run should follow.
// A folder removal that was refused or failed is recorded in |state|.
bool EvaluateCommandLine(const wchar_t* commandLine, RunState& state, const OneShotJobs& jobs);
