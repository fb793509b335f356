/*
 * Opens link targets through a process-wide function pointer that defaults to OpenLinkInBrowser.
 * That function tries the shell's "open" verb first. When the verb fails, it reads the program id
 * registered for ".htm", then that id's open command, and runs the command built for the target.
 */
#include "zelgui/html/win/link_opener.h"

#include <windows.h>

#include <shellapi.h>

#include <vector>

#include "zelgui/html/browser_command.h"

namespace ZelGui {
namespace {

ZelLinkOpener g_opener = &OpenLinkInBrowser;

// ShellExecuteW results of 32 or less are errors.
constexpr INT_PTR kShellExecuteFailureLimit = 32;

std::wstring ClassesRootDefault(const std::wstring& subKey) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::wstring();
    wchar_t value[MAX_PATH * 2] = {};
    // One character less than the buffer, so the zeroed last character always terminates the
    // string.
    DWORD size = sizeof value - sizeof(wchar_t);
    DWORD type = 0;
    const LONG read = ::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    ::RegCloseKey(key);
    return read == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) ? std::wstring(value) : std::wstring();
}

// WinExec takes text in the thread's code page.
void RunAnsiCommand(const std::wstring& command) {
    // A length of -1 makes the size include the terminator, which WinExec needs.
    const int size = ::WideCharToMultiByte(CP_THREAD_ACP, 0, command.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    std::vector<char> ansi(size);
    ::WideCharToMultiByte(CP_THREAD_ACP, 0, command.c_str(), -1, ansi.data(), size, nullptr, nullptr);
    ::WinExec(ansi.data(), SW_SHOW);
}

}  // namespace

void OpenLinkInBrowser(const std::wstring& target) {
    const HINSTANCE shell = ::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOW);
    if (reinterpret_cast<INT_PTR>(shell) > kShellExecuteFailureLimit) return;
    const std::wstring program = ClassesRootDefault(L".htm");
    if (program.empty()) return;
    const std::wstring command = ClassesRootDefault(program + L"\\shell\\open\\command");
    if (!command.empty()) RunAnsiCommand(BrowserCommandLine(command, target));
}

ZelLinkOpener SetLinkOpener(ZelLinkOpener opener) {
    const ZelLinkOpener previous = g_opener;
    g_opener = opener;
    return previous;
}

void OpenLink(const std::wstring& target) {
    // A null opener makes OpenLink do nothing.
    if (g_opener) g_opener(target);
}

}  // namespace ZelGui
