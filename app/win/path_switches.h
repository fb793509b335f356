// The paths a command line names, validated before the run uses them: the
// installation folder (/dir:"FOLDER") only as an absolute folder that the
// folder guard lets a product have, so that a typing slip in a deployment
// never installs into Windows or a profile root; the log file (/log:"FILE")
// only as an absolute path that is not a folder.
#pragma once

#include <string>

// The full, normalised folder without a trailing backslash; empty when the
// value is refused (relative, wildcards, a drive root, a protected folder).
std::wstring InstallFolderFromSwitch(const std::wstring& value);

// The full path of the log file; empty when refused.
std::wstring LogFileFromSwitch(const std::wstring& value);
