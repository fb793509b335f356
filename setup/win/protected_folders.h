// The folders no removal may take away: drive roots, the Windows and system
// folders, the Program Files roots, the user profile and the temporary
// folder. A path the platform cannot resolve counts as protected.
#pragma once

#include <string>

// Compared as full paths after the standard clean-up, ignoring case and a
// trailing backslash, so that "c:/windows/." is the Windows folder too.
// Asking may make the "Temp" folder beside the program, as TemporaryFolder does.
bool IsProtectedFolder(const std::wstring& folder);
