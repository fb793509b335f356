// The product's files outside its installation folder, named in its profile
// with a leading %LOCALAPPDATA%, %APPDATA%, %PROGRAMDATA% or %SYSTEMDRIVE%.
#pragma once

#include <string>

#include "setup/script/setup_script.h"

// The full path, with the root taken from the shell (the current user's
// folders) or the system folder's drive; empty when the root is unknown.
std::wstring ExpandProfilePath(const std::wstring& path);

// A folder goes with everything in it, unless the folder guard protects it;
// a file goes alone.
void RemoveProfilePath(const script::ProfilePath& path);
