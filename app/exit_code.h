// The process exit code a deployment tool reads, in the Windows installer's
// conventions, decided once from what the run recorded in its RunState.
// A run that recorded nothing succeeded.
#pragma once

#include "app/run_state.h"

constexpr int kExitSuccess = 0;
constexpr int kExitRestartNeeded = 3010;  // succeeded; the restart is still to be done
constexpr int kExitCancelled = 1602;
constexpr int kExitFailed = 1603;
constexpr int kExitAnotherInstance = 1618;
constexpr int kExitAlreadyInstalled = 1638;

int ExitCodeOf(const RunState& state);
