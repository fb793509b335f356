// Entry point of the setup program. The same executable is the installer
// (with its package), the uninstaller and the folder-removal job; the run
// is chosen by the command line. Every run ends with exit code 0.
#include <windows.h>
#include <commctrl.h>

#include "app/run_state.h"
#include "app/win/command_line_evaluation.h"
#include "app/win/reboot.h"
#include "app/win/self_removal.h"

namespace {

// A DLL planted beside a downloaded setup program must never load. Looked
// up at run time: older systems without the call keep their default order.
void RestrictDllSearchToSystemFolder() {
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto set = reinterpret_cast<SetDirectories>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (set) set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    RestrictDllSearchToSystemFolder();
    InitCommonControls();

    RunState state;
    const OneShotJobs jobs = {RemoveFolder, Reboot};
    EvaluateCommandLine(GetCommandLineW(), state, jobs);

    if (state.mutex) CloseHandle(state.mutex);
    return 0;
}
