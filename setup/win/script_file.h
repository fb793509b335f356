// The setup script as the program reads it: bytes in the system's ANSI code
// page (CP_THREAD_ACP), from the package's first entry before an
// installation or from "setup.xml" in the installation folder before an
// uninstallation, parsed into the portable model.
#pragma once

#include <string>

#include "setup/script/setup_script.h"

struct LoadedScript {
    bool present = false;  // false: missing, not well-formed or without its root
    // An element was out of bounds and dropped: the run does what it can
    // and ends as failed.
    bool refused = false;
    script::SetupScript model;
};

LoadedScript ParseScriptBytes(const std::string& bytes);
LoadedScript LoadInstalledScript(const std::wstring& installFolder);
