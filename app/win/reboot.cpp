/*
 * Restarts the computer after enabling the shutdown privilege in this process's token.
 */
#include "app/win/reboot.h"

#include <windows.h>

int Reboot() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return 0;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    const bool enabled = LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
                         AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    CloseHandle(token);
    if (!enabled) return 0;
    // Nonzero only when the reboot request is accepted. Every earlier failure has already returned
    // 0.
    return ExitWindowsEx(EWX_REBOOT, 0);
}
