#include "app/win/command_line_evaluation.h"

#include <windows.h>

#include "app/cmd_line_parser.h"

namespace {

// Both jobs may come together (that is how the hand-over starts its copy):
// the folder goes first, then the restart. No mutex: the uninstaller that
// started this copy still holds it.
bool RunOneShotJobs(const CCmdLineParser& parser, const OneShotJobs& jobs, RunState& state) {
    bool ran = false;
    std::wstring folder;
    if (parser.GetValue(L"deldir", folder)) {
        if (!jobs.removeFolder(folder)) state.failed = true;
        ran = true;
    }
    if (parser.HasSwitch(L"reboot")) {
        jobs.reboot();
        ran = true;
    }
    return ran;
}

}  // namespace

bool EvaluateCommandLine(const wchar_t* commandLine, RunState& state, const OneShotJobs& jobs) {
    CCmdLineParser parser(false);
    parser.Parse(commandLine);
    if (RunOneShotJobs(parser, jobs, state)) return false;

    state.mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        state.anotherInstance = true;
        return false;
    }

    if (parser.HasSwitch(L"uninstall")) {
        state.uninstallMode = true;
    } else if (parser.HasSwitch(L"auto")) {
        state.automaticMode = true;
    } else if (parser.HasSwitch(L"hide")) {
        state.hiddenMode = true;
        state.automaticMode = true;
    }
    // Added on top of the modes above, so that an uninstallation can be silent too.
    if (parser.HasSwitch(L"silent")) {
        state.silentMode = true;
        state.hiddenMode = true;
        state.automaticMode = true;
    }
    parser.GetValue(L"dir", state.installFolder);
    return true;
}
