// The current user's shell folders, where shortcuts go and whose paths the
// program shows, after the standard clean-up.
#pragma once

#include <windows.h>

#include <string>

// CSIDL_PROGRAMS, CSIDL_DESKTOP, CSIDL_PROGRAM_FILES, ...; empty when the
// system has none.
std::wstring ShellFolder(int folderId, HWND owner);
