// Entry point of the setup program. The same executable is the installer
// (with its package), the uninstaller and the folder-removal job; the run
// is chosen by the command line. The exit code tells a deployment tool how
// the run went (app/exit_code.h).
#include <windows.h>
#include <commctrl.h>

#include "app/exit_code.h"
#include "app/run_state.h"
#include "app/win/command_line_evaluation.h"
#include "app/win/log_file.h"
#include "app/win/normal_run.h"
#include "app/win/reboot.h"
#include "app/win/self_removal.h"
#include "package/win/self_extractor.h"
#include "setup/run_log.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/xml/win/global_res.h"

namespace {

constexpr DWORD kApplicationIconId = 107;

// The one package reader, alive for the whole process.
CSelfExtractor g_reader;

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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    RestrictDllSearchToSystemFolder();
    InitCommonControls();
    ZelGui::CZelGuiAppModule& module = ZelGui::CZelGuiAppModule::Instance();
    module.m_iconId = kApplicationIconId;
    module.Init(instance);
    ZelGui::CZelGuiGlobalRes::Instance().LoadGlobalResources(instance);
    ZelGui::RegisterSkinControls();

    RunState state;
    const OneShotJobs jobs = {RunFolderRemoval, Reboot};
    if (EvaluateCommandLine(GetCommandLineW(), state, jobs)) NormalRun(state, g_reader);
    EndOfRun(state);

    if (state.mutex) CloseHandle(state.mutex);
    ZelGui::CZelGuiGlobalRes::Instance().FreeGlobalResources();
    module.Term();
    const int exitCode = ExitCodeOf(state);
    LogResult(L"exit code", exitCode);
    StopLogFile();
    return exitCode;
}
