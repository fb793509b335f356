#include "app/win/command_line_evaluation.h"

#include <windows.h>

#include "app/cmd_line_parser.h"
#include "app/win/log_file.h"
#include "app/win/path_switches.h"
#include "setup/run_log.h"

namespace {

// Both jobs may come together (that is how the hand-over starts its copy):
// the folder goes first, then the restart. No mutex: the uninstaller that
// started this copy still holds it.
bool RunOneShotJobs(const CCmdLineParser& parser, const OneShotJobs& jobs, RunState& state) {
    bool ran = false;
    FolderRemovalJob job;
    if (parser.GetValue(L"deldir", job.folder)) {
        std::wstring processId;
        if (parser.GetValue(L"waitpid", processId)) job.waitForProcess = wcstoul(processId.c_str(), nullptr, 10);
        job.withEmptyParent = parser.HasSwitch(L"delparent");
        const bool removed = jobs.removeFolder(job);
        LogStep(L"remove folder " + job.folder + (removed ? L": removed" : L": refused or not removed"));
        if (!removed) state.failed = true;
        ran = true;
    }
    if (parser.HasSwitch(L"reboot")) {
        jobs.reboot();
        ran = true;
    }
    return ran;
}

// A log file that cannot be made leaves the run without a log, never
// without its installation.
void StartLog(const CCmdLineParser& parser) {
    std::wstring value;
    if (!parser.GetValue(L"log", value)) return;
    const std::wstring file = LogFileFromSwitch(value);
    if (!file.empty()) StartLogFile(file);
}

}  // namespace

bool EvaluateCommandLine(const wchar_t* commandLine, RunState& state, const OneShotJobs& jobs) {
    CCmdLineParser parser(false);
    parser.Parse(commandLine);
    StartLog(parser);
    LogStep(std::wstring(L"command line: ") + commandLine);
    if (RunOneShotJobs(parser, jobs, state)) return false;

    state.mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        LogStep(L"another instance is running");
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
