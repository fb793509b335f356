/*
 * Shared helpers for acting on the setup script: a shell folder path through SHGetFolderPathW, a
 * case-insensitive element-name test, and RunScriptCommand. RunScriptCommand reads a run element's
 * attributes into a RunRequest and hands it to the program or library runner, by the kind
 * ClassifyRunCommand gives.
 */
#include "setup/win/script_actions.h"

#include <shlobj.h>

#include "setup/win/paths.h"
#include "setup/win/run_command.h"
#include "setup/win/setup_script.h"

std::wstring ShellFolder(int folderId, HWND owner) {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(owner, folderId, nullptr, SHGFP_TYPE_CURRENT, folder))) return std::wstring();
    return CleanUpPath(folder);
}

bool IsAction(const TiXmlElement& element, const char* name) {
    return lstrcmpiA(element.Value(), name) == 0;
}

void RunScriptCommand(const TiXmlElement& element, const std::wstring& installFolder, bool hiddenMode) {
    RunRequest request;
    if (!ReadAttribute(element, "path", request.command)) return;
    // The wait and hidenorun attributes are read only for programs; library calls take the path
    // alone. The results of both runners are dropped.
    switch (ClassifyRunCommand(request.command)) {
        case RunKind::kProgram: {
            request.hasWait = ReadAttribute(element, "wait", request.wait);
            request.hasWaitService = ReadAttribute(element, "waitsrv", request.waitService);
            request.hasWaitWindow = ReadAttribute(element, "waitwnd", request.waitWindow);
            std::wstring hideNoRun;
            request.hideNoRun = ReadAttribute(element, "hidenorun", hideNoRun) && hideNoRun == L"1";
            RunProgramCommand(installFolder, request, hiddenMode);
            break;
        }
        case RunKind::kLibrary:
            CallLibraryExport(installFolder, request.command);
            break;
        case RunKind::kNone:
            break;
    }
}
