// Creates a folder and every missing parent: back to the deepest level that
// exists, then forward one level at a time. Levels that exist are never
// created again, so a parent the user may not write to does not stop it.
#pragma once

#include <string>

// True when the whole path exists at the end.
bool CreateFolderTree(const std::wstring& path);
