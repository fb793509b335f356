#include "app/exit_code.h"

// The most telling outcome wins: a run that never started says why; a failure
// outranks a cancel that came after it; a restart matters only after success.
int ExitCodeOf(const RunState& state) {
    if (state.anotherInstance) return kExitAnotherInstance;
    if (state.alreadyInstalled) return kExitAlreadyInstalled;
    if (state.failed) return kExitFailed;
    if (state.cancelled) return kExitCancelled;
    if (state.restartPending) return kExitRestartNeeded;
    return kExitSuccess;
}
