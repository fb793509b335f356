// The installation folder a command line names (/dir:"FOLDER"): accepted only
// as an absolute folder that the folder guard lets a product have, so that a
// typing slip in a deployment never installs into Windows or a profile root.
#pragma once

#include <string>

// The full, normalised folder without a trailing backslash; empty when the
// value is refused (relative, wildcards, a drive root, a protected folder).
std::wstring InstallFolderFromSwitch(const std::wstring& value);
