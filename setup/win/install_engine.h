// The installation: every package entry into the installation folder, then
// what the setup script asks for (shortcuts, the uninstall registration,
// post-install actions). No rollback; failures of single actions are quiet,
// a failed extraction is reported once by the prompt.
#pragma once

#include "package/win/self_extractor.h"
#include "setup/win/engine_host.h"
#include "setup/win/script_file.h"

struct InstallOptions {
    bool hiddenMode = false;
    // An older version lies in the installation folder: its <onupgrade>
    // actions run first, and the files its record lists that this package
    // no longer ships go afterwards.
    bool upgrade = false;
};

// Ends by closing the dialog, whatever happened. Failed when extraction
// failed or the script had elements out of bounds; a restart is needed when
// an upgrade left files in use to be replaced at the next start.
EngineResult Install(IEngineHost& host, CSelfExtractor& reader, const LoadedScript& script,
                     const InstallOptions& options, PromptFunction prompt);

// The steps after extraction into |installFolder|: shortcuts, the uninstall
// registration (|installedBytes| sizes it), post-install actions.
void RunPostInstallSteps(const script::SetupScript& script, const std::wstring& installFolder, HWND owner,
                         bool hiddenMode, uint64_t installedBytes);
