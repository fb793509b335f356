// The command line that opens a link target with the program registered for
// ".htm" pages, from that program's open command. Pure; a command without
// a "%1" placeholder is kept whole.
#pragma once

#include <string>

namespace ZelGui {

// Cuts the command where "\"%1\"" or, failing that, "%1" begins, then appends a space and the target.
std::wstring BrowserCommandLine(const std::wstring& openCommand, const std::wstring& target);

}  // namespace ZelGui
