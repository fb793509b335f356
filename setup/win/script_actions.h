// Pieces both engines share when they act on the setup script: the shell
// folders of the links, the uninstall registration key, action names and
// the dispatch of a "run" element to a program or a library call.
#pragma once

#include <windows.h>

#include <string>

#include <tinyxml.h>

#include "setup/link_target.h"

constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// A shell folder of the current user (CSIDL_PROGRAMS, CSIDL_DESKTOP, ...)
// after the standard clean-up; empty when the system has none.
std::wstring ShellFolder(int folderId, HWND owner);

// Action names inside oncomplete and onuninstall ignore case.
bool IsAction(const TiXmlElement& element, const char* name);

// A "run" element: a program command line with its wait, or a library
// export call, decided by the first "." of its path.
void RunScriptCommand(const TiXmlElement& element, const std::wstring& installFolder, bool hiddenMode);
