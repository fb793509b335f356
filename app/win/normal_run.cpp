#include "app/win/normal_run.h"

#include <windows.h>

#include <tinyxml.h>

#include "app/win/reboot.h"
#include "app/win/self_removal.h"
#include "app/win/startup_checks.h"
#include "setup/win/paths.h"
#include "ui/damaged_package_text.h"
#include "ui/main_dlg.h"
#include "ui/message_box.h"
#include "ui/product_texts.h"
#include "zelgui/wnd/hide_wnd.h"
#include "zelgui/wnd/message_loop.h"
#include "zelgui/xml/win/app_module.h"
#include "zelgui/xml/win/xml_resource.h"

namespace {

constexpr UINT kMainDialogLayoutId = 130;

// True when the installation may go on.
bool PassesStartupChecks(CSelfExtractor& reader) {
    if (startup::IsProductInstalled()) {
        ui::Prompt(ui::kAlreadyInstalled, nullptr, false);
        return false;
    }
    if (startup::IsUninstallUnfinished()) {
        if (ui::Prompt(ui::kUnfinishedUninstall, nullptr, true) == ui::kPromptOk) Reboot();
        return false;
    }
    // An empty package is no reason to stop; only a damaged one is, found
    // before anything is written.
    if (reader.VerifyPackage() == package::kPackageDamaged) {
        ui::Prompt(ui::DamagedPackageText(), nullptr, false);
        return false;
    }
    return true;
}

// Made by the hidden window as it is created. Without a dialog nothing could
// ever end the message loop, so the hidden window closes at once.
void CreateMainDialog(HWND hideWnd, CMainDlg& dialog, bool hidden) {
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
    if (!state.uninstallMode && !PassesStartupChecks(reader)) return;

    CMainDlg dialog(state, reader, ui::Prompt);
    ZelGui::CHideWnd hideWnd([&](HWND window) { CreateMainDialog(window, dialog, state.hiddenMode); });
    ZelGui::CZelGuiAppModule& module = ZelGui::CZelGuiAppModule::Instance();
    module.m_mainWnd = hideWnd.CreateFromLayout();
    if (!module.m_mainWnd) return;

    ZelGui::CMessageLoop loop;
    module.AddMessageLoop(&loop);
    loop.Run();
    module.RemoveMessageLoop();
    if (IsWindow(dialog.m_hWnd)) DestroyWindow(dialog.m_hWnd);
}

void EndOfRun(const RunState& state) {
    if (!state.uninstallMode || !state.restartNeeded) return;
    const bool reboot = ui::Prompt(ui::kRestartAfterUninstall, nullptr, true) == ui::kPromptOk;
    HandOverToUninstallerCopy(ParentFolder(ProgramPath()), reboot);
}
