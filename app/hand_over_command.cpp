#include "app/hand_over_command.h"

std::wstring HandOverCommandLine(const std::wstring& folder, bool reboot) {
    std::wstring commandLine = L" /deldir:\"" + folder + L"\"";
    if (reboot) commandLine += L" /reboot";
    return commandLine;
}
