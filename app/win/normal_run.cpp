#include "app/win/normal_run.h"

#include <windows.h>

#include <tinyxml.h>

#include "app/win/install_decision.h"
#include "app/win/product_script.h"
#include "app/win/reboot.h"
#include "app/win/self_removal.h"
#include "app/win/startup_checks.h"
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

// True when the installation may go on. The package is checked first: the
// other checks look for what its script names.
bool PassesStartupChecks(CSelfExtractor& reader, LoadedScript& script, RunState& state) {
    // Mend: an empty package, or one whose script cannot be read, would only
    // fail once the user had pressed install; it is damaged from the start.
    if (!LoadPackageScript(reader, script)) {
        ui::Prompt(ui::DamagedPackageText(), nullptr, false);
        return false;
    }
    UseProductTexts(script);
    if (!DecideInstallation(script, state)) return false;
    if (startup::IsUninstallUnfinished(script.model.profile.pendingDriver)) {
        if (ui::Prompt(ui::Texts().Get("unfinished-uninstall"), nullptr, true) == ui::kPromptOk) Reboot();
        return false;
    }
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
    } else if (!PassesStartupChecks(reader, script, state)) {
        return;
    }
    state.offerRestart = script.model.profile.restart;

    CMainDlg dialog(state, reader, script, ui::Prompt);
    CHideWnd hideWnd([&](HWND window) { CreateMainDialog(window, dialog, state.hiddenMode); });
    if (!hideWnd.CreateFromLayout()) return;

    ZelGui::CZelGuiAppModule& module = ZelGui::CZelGuiAppModule::Instance();
    ZelGui::CMessageLoop loop;
    module.AddMessageLoop(&loop);
    loop.Run();
    module.RemoveMessageLoop();
    if (IsWindow(dialog.m_hWnd)) DestroyWindow(dialog.m_hWnd);
}

void EndOfRun(const RunState& state) {
    if (!state.uninstallMode || !state.restartNeeded) return;
    const bool reboot =
        state.offerRestart && ui::Prompt(ui::Texts().Get("restart-after-uninstall"), nullptr, true) == ui::kPromptOk;
    HandOverToUninstallerCopy(ParentFolder(ProgramPath()), reboot);
}
