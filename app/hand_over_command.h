// The command line the uninstaller hand-over gives the copy it starts: the
// folder to remove, quoted, and the restart request. The copy's own
// command-line parser reads it back; no program name is needed in front.
#pragma once

#include <string>

std::wstring HandOverCommandLine(const std::wstring& folder, bool reboot);
