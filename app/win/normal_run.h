// The run between the command line and the end: the start-up checks and the
// package check before an installation, then the windows and the one message
// loop; afterwards the restart question and the hand-over that removes the
// uninstalled folder. Every way out is quiet or goes through a prompt, and
// is recorded in the run state for the exit code.
#pragma once

#include "app/run_state.h"
#include "package/win/self_extractor.h"

void NormalRun(RunState& state, CSelfExtractor& reader);
void EndOfRun(RunState& state);
