/*
 * Without either placeholder, cut stays npos and substr keeps the whole command, so the target is
 * simply appended after a space.
 */
#include "zelgui/html/browser_command.h"

namespace ZelGui {

std::wstring BrowserCommandLine(const std::wstring& openCommand, const std::wstring& target) {
    size_t cut = openCommand.find(L"\"%1\"");
    if (cut == std::wstring::npos) cut = openCommand.find(L"%1");
    return openCommand.substr(0, cut) + L" " + target;
}

}  // namespace ZelGui
