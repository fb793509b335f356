// The installation: every package entry into the installation folder, then
// what the installed setup script asks for (shortcuts, the uninstall
// registration, post-install actions). No rollback; failures of single
// actions are quiet, a failed extraction is reported once by the prompt.
#pragma once

#include "package/win/self_extractor.h"
#include "setup/win/engine_host.h"

// Ends by closing the dialog, whatever happened.
void Install(IEngineHost& host, CSelfExtractor& reader, bool hiddenMode, PromptFunction prompt);

// The steps after extraction, on their own for callers that extracted already.
void RunPostInstallSteps(IEngineHost& host, bool hiddenMode);
