// The command line the uninstaller hand-over gives the copy it starts: the
// folder to remove, quoted; the process to wait for (the uninstaller itself,
// still ending); whether the folder's parent goes too when it is left empty
// (the maker's folder of a default installation); the restart request. The
// copy's own command-line parser reads it back; no program name is needed.
#pragma once

#include <cstdint>
#include <string>

std::wstring HandOverCommandLine(const std::wstring& folder, bool reboot, uint32_t waitForProcess = 0,
                                 bool withEmptyParent = false);

// True when |installFolder| ends with the product's default folder below
// Program Files ("Maker\Product"), so that its parent is the maker's folder
// the installation made. Compared ignoring ASCII case and trailing backslashes.
bool IsInOwnMakerFolder(const std::wstring& installFolder, const std::wstring& productFolder);
