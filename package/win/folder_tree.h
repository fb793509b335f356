// Creates a folder and its missing parents, the way the installer always
// has: at most ten creation attempts, so at most five missing levels.
#pragma once

#include <string>

// True when the whole path exists at the end.
bool CreateFolderTree(const std::wstring& path);
