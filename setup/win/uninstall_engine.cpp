#include "setup/win/uninstall_engine.h"

#include <shlobj.h>


#include "setup/run_log.h"
#include "setup/win/action_executors.h"
#include "setup/win/folder_guard.h"
#include "setup/win/message_pump.h"
#include "setup/win/paths.h"
#include "setup/win/profile_paths.h"
#include "setup/win/recursive_delete.h"
#include "setup/win/shell_folder.h"
#include "setup/win/uninstall_registration.h"

namespace {

// The bar has no known end here: it fills in ten steps and starts again.
constexpr uint32_t kStepsPerRound = 10;

struct StepProgress {
    IEngineHost& host;
    uint32_t steps = 0;

    void PumpAndStep() {
        PumpMessages();
        steps = (steps + 1) % (kStepsPerRound + 1);
        host.Progress(steps, kStepsPerRound);
    }
};

void StepCallback(void* progress) { static_cast<StepProgress*>(progress)->PumpAndStep(); }

// Only the innermost sub-folder named by the link goes, and only when empty.
void RemoveShortcuts(const std::vector<script::ScriptLink>& links, int folderId, HWND owner) {
    if (links.empty()) return;
    const std::wstring folder = ShellFolder(folderId, owner);
    if (folder.empty()) return;  // never a deletion at the root of the current drive
    for (const script::ScriptLink& link : links) {
        const std::wstring shortcut = folder + L"\\" + link.name;
        if (GetFileAttributesW(shortcut.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        SetFileAttributesW(shortcut.c_str(), FILE_ATTRIBUTE_NORMAL);
        LogResult(L"remove shortcut " + shortcut, DeleteFileW(shortcut.c_str()) ? ERROR_SUCCESS : GetLastError());
        const size_t separator = link.name.rfind(L'\\');
        if (separator != std::wstring::npos) RemoveDirectoryW((folder + L"\\" + link.name.substr(0, separator)).c_str());
    }
}

// Whole files compared through the system: no streams in the program.
std::string FileBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

bool SameBytes(const std::wstring& a, const std::wstring& b) {
    return GetFileAttributesW(a.c_str()) != INVALID_FILE_ATTRIBUTES && FileBytes(a) == FileBytes(b);
}

// Mend: the licence the installer opened from the temporary folder stayed
// there for good. The name is common, so only a file with the installed
// licence's very bytes goes.
void RemoveViewedLicence(const std::wstring& installFolder) {
    std::wstring viewed = TemporaryFolder();
    AppendPath(viewed, kLicenceName);
    std::wstring installed = installFolder;
    AppendPath(installed, kLicenceName);
    if (SameBytes(viewed, installed)) DeleteFileW(viewed.c_str());
}

void RemoveProductFiles(const script::Profile& profile, bool optionChecked) {
    for (const script::ProfilePath& path : profile.uninstallDeletions) RemoveProfilePath(path);
    if (!profile.uninstallOption || !optionChecked) return;
    for (const script::ProfilePath& path : profile.uninstallOption->deletions) RemoveProfilePath(path);
}

}  // namespace

UninstallOutcome Uninstall(IEngineHost& host, const LoadedScript& script, bool hiddenMode) {
    const std::wstring installFolder = host.InstallFolder();
    LogStep(L"uninstall from " + installFolder);
    HWND owner = host.Window();
    UninstallOutcome outcome;
    StepProgress progress{host};
    // An uninstaller found in a folder the product cannot own (the Desktop
    // beside a planted setup.xml) acts on nothing.
    const bool folderAllowed = IsFolderAllowed(installFolder);
    if (script.present && folderAllowed) {
        const script::SetupScript& model = script.model;
        if (model.onUninstall) {
            progress.PumpAndStep();
            ExecuteActions(*model.onUninstall, {installFolder, hiddenMode});
        }
        progress.PumpAndStep();
        RemoveShortcuts(model.startMenu, CSIDL_PROGRAMS, owner);
        progress.PumpAndStep();
        RemoveShortcuts(model.desktop, CSIDL_DESKTOP, owner);
        progress.PumpAndStep();
        RemoveUninstallRegistration(model);
        if (model.onUninstall) {
            RemoveProductFiles(model.profile, host.UninstallOptionChecked());
            RemoveViewedLicence(installFolder);
            RecursiveDelete(installFolder, StepCallback, &progress);
            LogStep(L"installation folder emptied; the rest goes after this program ends");
            outcome.filesRemoved = true;
        }
    }
    if (!folderAllowed) LogStep(L"the uninstaller's folder is one the product cannot own: nothing removed");
    if (!script.present) LogStep(L"no setup script in the installation folder: nothing removed");
    outcome.result =
        script.present && folderAllowed && !script.refused ? EngineResult::kSucceeded : EngineResult::kFailed;
    host.CloseDialog();
    return outcome;
}
