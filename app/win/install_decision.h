// Before an installation: is the product there already, and in which
// version? A newer package upgrades in place; the same version, or a newer
// one installed, stops the run with a prompt. A product without a version
// in its profile (the reference one among them) only ever meets "already
// installed", found by its installed key alone.
#pragma once

#include "app/run_state.h"
#include "setup/win/engine_host.h"
#include "setup/win/script_file.h"

// False when the run stops here (the prompt has been shown); sets the
// state's upgrade and its folder when an upgrade goes on.
bool DecideInstallation(const LoadedScript& script, RunState& state, PromptFunction prompt);
