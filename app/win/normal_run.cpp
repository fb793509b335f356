#include "app/win/normal_run.h"

#include <windows.h>

#include <tinyxml.h>

#include "app/hand_over_command.h"
#include "app/win/install_decision.h"
#include "app/win/path_switches.h"
#include "app/win/product_script.h"
#include "app/win/reboot.h"
#include "app/win/self_removal.h"
#include "app/win/startup_checks.h"
#include "setup/run_log.h"
#include "setup/win/paths.h"
#include "ui/damaged_package_text.h"
#include "ui/hide_wnd.h"
#include "ui/main_dlg.h"
#include "ui/message_box.h"
#include "ui/text_catalogue.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/wnd/win/message_loop.h"
#include "zelgui/xml/win/xml_resource.h"

namespace {

constexpr UINT kMainDialogLayoutId = 130;

// Every prompt and its answer go into the run's log.
template <PromptFunction show>
int LoggedPrompt(const std::wstring& text, HWND owner, bool twoButtons) {
    const int answer = show(text, owner, twoButtons);
    LogResult(L"prompt \"" + text + L"\" answered", answer);
    return answer;
}

PromptFunction PromptOf(const RunState& state) {
    return state.silentMode ? LoggedPrompt<ui::AnswerSilently> : LoggedPrompt<ui::Prompt>;
}

// True when the installation may go on. The package is checked first: the
// other checks look for what its script names.
bool PassesStartupChecks(CSelfExtractor& reader, LoadedScript& script, RunState& state, PromptFunction prompt) {
    // Mend: an empty package, or one whose script cannot be read, would only
    // fail once the user had pressed install; it is damaged from the start.
    if (!LoadPackageScript(reader, script)) {
        LogStep(L"package: damaged, empty or without its setup script");
        state.failed = true;
        prompt(ui::DamagedPackageText(), nullptr, false);
        return false;
    }
    UseProductTexts(script);
    LogStep(L"package: " + std::to_wstring(reader.EntryCount()) + L" entries");
    if (!DecideInstallation(script, state, prompt)) return false;
    const script::Profile& profile = script.model.profile;
    if (startup::IsUninstallUnfinished(profile.pendingDriver)) {
        // Not installed, whatever the answer: the installation has to wait for the restart.
        LogStep(L"an earlier uninstallation waits for a restart: " + profile.pendingDriver);
        state.failed = true;
        if (prompt(ui::Texts().Get("unfinished-uninstall"), nullptr, true) == ui::kPromptOk) Reboot();
        return false;
    }
    return true;
}

// A folder the command line names is taken only through the folder guard;
// a refused one ends the run before anything is written.
bool AcceptsChosenFolder(RunState& state, PromptFunction prompt) {
    if (state.installFolder.empty()) return true;
    const std::wstring accepted = InstallFolderFromSwitch(state.installFolder);
    if (accepted.empty()) {
        LogStep(L"installation folder refused: " + state.installFolder);
        state.failed = true;
        prompt(ui::FillPlaceholder(ui::Texts().Get("folder-refused"), L"{folder}", state.installFolder), nullptr,
               false);
        return false;
    }
    state.installFolder = accepted;
    return true;
}

// Made by the hidden window as it is created. Without a dialog nothing could
// ever end the message loop, so the hidden window closes at once.
void CreateMainDialog(HWND hideWnd, CMainDlg& dialog, bool hidden) {
    dialog.SetMainWindow(hideWnd);
    const auto layout = ZelGui::LoadXmlDocument(ZelGui::CZelGuiAppModule::Instance().GetModuleInstance(),
                                                kMainDialogLayoutId);
    HWND window = layout && layout->RootElement()
                      ? dialog.Create(ZelGui::CZelGuiXmlElement(layout->RootElement()), GetDesktopWindow())
                      : nullptr;
    if (!window) {
        PostMessageW(hideWnd, WM_CLOSE, 0, 0);
        return;
    }
    if (hidden) return;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

}  // namespace

void NormalRun(RunState& state, CSelfExtractor& reader) {
    LoadedScript script;
    if (state.uninstallMode) {
        script = LoadInstalledScript(ParentFolder(ProgramPath()));
        UseProductTexts(script);
    } else if (!PassesStartupChecks(reader, script, state, PromptOf(state)) || !AcceptsChosenFolder(state, PromptOf(state))) {
        return;
    }
    state.offerRestart = script.model.profile.restart;
    state.ownsMakerFolder = IsInOwnMakerFolder(ParentFolder(ProgramPath()), script.model.profile.folder);

    CMainDlg dialog(state, reader, script, PromptOf(state));
    CHideWnd hideWnd([&](HWND window) { CreateMainDialog(window, dialog, state.hiddenMode); });
    if (!hideWnd.CreateFromLayout()) {
        state.failed = true;
        return;
    }

    ZelGui::CZelGuiAppModule& module = ZelGui::CZelGuiAppModule::Instance();
    ZelGui::CMessageLoop loop;
    module.AddMessageLoop(&loop);
    loop.Run();
    module.RemoveMessageLoop();
    if (IsWindow(dialog.m_hWnd)) DestroyWindow(dialog.m_hWnd);
}

void EndOfRun(RunState& state) {
    if (!state.restartNeeded) return;
    if (!state.uninstallMode) {
        // Unless the restart is done now, the run reports it still to do.
        const bool reboot = PromptOf(state)(ui::Texts().Get("restart-after-upgrade"), nullptr, true) == ui::kPromptOk;
        if (!reboot || !Reboot()) state.restartPending = true;
        return;
    }
    const bool reboot =
        state.offerRestart && PromptOf(state)(ui::Texts().Get("restart-after-uninstall"), nullptr, true) == ui::kPromptOk;
    if (state.offerRestart && !reboot) state.restartPending = true;
    HandOverToUninstallerCopy(ParentFolder(ProgramPath()), reboot, state.ownsMakerFolder, GetCurrentProcessId());
}
