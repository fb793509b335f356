// Carries out the setup script's action lists: each action kind of the
// script's action table has one executor here. Single failures are passed
// over, as every action always was; the next action runs.
#pragma once

#include <string>
#include <vector>

#include "setup/script/setup_script.h"

struct ActionContext {
    std::wstring installFolder;
    // Hidden or silent: nothing a person would have to look at is started
    // (a run with hidenorun="1", a shellexec).
    bool hiddenMode = false;
};

void ExecuteActions(const std::vector<script::ScriptAction>& actions, const ActionContext& context);
