#include "ui/main_dlg.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "setup/win/install_engine.h"
#include "setup/win/paths.h"
#include "setup/win/script_actions.h"
#include "setup/win/uninstall_engine.h"
#include "ui/damaged_package_text.h"
#include "ui/product_texts.h"
#include "zelgui/controls/image_button.h"
#include "zelgui/xml/win/app_module.h"

namespace {

constexpr WORD kRunCommand = 1000;
constexpr WORD kLicenceCommand = 1001;
constexpr WORD kPathCommand = 1002;
constexpr UINT kFolderBrowserFlags = 0x53;

void Show(HWND window, bool visible) {
    if (window) ::ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

// The folder the user picks, after the standard clean-up; empty when cancelled.
std::wstring BrowseForFolder(HWND owner) {
    BROWSEINFOW browse = {};
    browse.hwndOwner = owner;
    browse.lpszTitle = ui::kChooseFolderTitle;
    browse.ulFlags = kFolderBrowserFlags;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (!chosen) return std::wstring();
    wchar_t path[MAX_PATH] = {};
    const bool hasPath = SHGetPathFromIDListW(chosen, path) != FALSE;
    CoTaskMemFree(chosen);
    return hasPath ? CleanUpPath(path) : std::wstring();
}

}  // namespace

void CMainDlg::InitControls() {
    ZelGui::CZelGuiDlgChildList& children = Children();
    m_runButton = children.FindControl(L"ID_RUN_BUTTON");
    m_runText = children.FindControl(L"ID_RUN_TEXT");
    m_runProgress = children.FindControl(L"ID_RUN_PROGRESS");
    m_pathInfoText = children.FindControl(L"ID_PATH_INFO_TEXT");
    m_pathLink = children.FindControl(L"ID_PATH_INFO_HYPERLINK");
    m_pathText = children.FindControl(L"ID_PATH_TEXT");
    m_licenceCheck = children.FindControl(L"ID_README_CHECK");
    m_licenceLink = children.FindControl(L"ID_README_HYPERLINK");
    m_deleteCheck = children.FindControl(L"ID_DELETE_CHECK");
    m_deleteText = children.FindControl(L"ID_DELETE_TEXT");
}

BOOL CMainDlg::ProcessDialogMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_INITDIALOG:
            Initialise();
            // Not handled: the caption frame's own start handling runs after this.
            return FALSE;
        case WM_COMMAND:
            if (HIWORD(wParam) != 0) return FALSE;
            if (LOWORD(wParam) == kRunCommand) OnRun();
            else if (LOWORD(wParam) == kLicenceCommand) OnLicenceLink();
            else if (LOWORD(wParam) == kPathCommand) OnPathLink();
            else return FALSE;
            result = 0;
            return TRUE;
        case WM_CLOSE:
            // A running engine pumps messages: closing under it would end the
            // program half way. Every engine closes the dialog when it is done.
            if (!m_engineRunning) Close();
            result = 0;
            return TRUE;
    }
    return FALSE;
}

void CMainDlg::Initialise() {
    m_installFolder = ShellFolder(CSIDL_PROGRAM_FILES, m_hWnd);
    AppendPath(m_installFolder, ui::kMakerFolder);
    if (m_pathText) ::SetWindowTextW(Control(m_pathText), m_installFolder.c_str());
    AppendPath(m_installFolder, ui::kProductFolder);
    Show(Control(m_runText), false);
    Show(Control(m_runProgress), false);
    if (m_state.uninstallMode) {
        ShowUninstallForm();
    } else {
        Show(Control(m_deleteCheck), false);
        Show(Control(m_deleteText), false);
    }
    ::SendMessageW(Control(m_licenceCheck), BM_SETCHECK, BST_CHECKED, 0);
    if (m_state.automaticMode) ::PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(kRunCommand, 0), 0);
}

void CMainDlg::ShowUninstallForm() {
    m_installFolder = ParentFolder(ProgramPath());
    for (ZelGui::CZelGuiWnd* control : {m_pathInfoText, m_pathLink, m_pathText, m_licenceCheck, m_licenceLink}) {
        Show(Control(control), false);
    }
    if (auto* button = dynamic_cast<ZelGui::CZelGuiImageButton*>(m_runButton)) {
        button->SetImages(L"IDB_UNINSTALL_NORMAL", L"IDB_UNINSTALL_DOWN", L"IDB_UNINSTALL_OVER");
    }
    ::SetWindowTextW(Control(m_runText), ui::kPreparingUninstall);
    ::SetWindowTextW(m_hWnd, ui::kUninstallCaption);
    ::SendMessageW(Control(m_deleteCheck), BM_SETCHECK, BST_CHECKED, 0);
}

void CMainDlg::OnRun() {
    if (m_engineRunning) return;
    if (!m_state.uninstallMode && ::SendMessageW(Control(m_licenceCheck), BM_GETCHECK, 0, 0) != BST_CHECKED) {
        m_prompt(ui::kLicenceNotAccepted, m_hWnd, false);
        return;
    }
    ::EnableWindow(Control(m_runButton), FALSE);
    Show(Control(m_runText), true);
    Show(Control(m_runProgress), true);
    m_engineRunning = true;
    if (m_state.uninstallMode) {
        if (Uninstall(*this)) m_state.restartNeeded = true;
    } else {
        Install(*this, m_reader, m_state.hiddenMode, m_prompt);
    }
    m_engineRunning = false;
}

void CMainDlg::OnLicenceLink() {
    const std::wstring folder = TemporaryFolder();
    for (uint32_t k = 0; k < m_reader.EntryCount(); ++k) {
        if (lstrcmpiW(m_reader.Entry(k).name.c_str(), ui::kLicenceName) != 0) continue;
        std::wstring licence = folder;
        AppendPath(licence, ui::kLicenceName);
        if (m_reader.ExtractEntry(k, folder) != package::kSuccess) {
            m_prompt(ui::DamagedPackageText(), nullptr, false);
        } else if (PathFileExistsW(licence.c_str())) {
            ::ShellExecuteW(m_hWnd, L"open", licence.c_str(), nullptr, nullptr, SW_SHOW);
        }
        return;
    }
}

void CMainDlg::OnPathLink() {
    const std::wstring chosen = BrowseForFolder(m_hWnd);
    if (chosen.empty()) return;
    ::SetWindowTextW(Control(m_pathText), chosen.c_str());
    m_installFolder = chosen;
    AppendPath(m_installFolder, ui::kProductFolder);
}

HWND CMainDlg::ProgressBar() { return Control(m_runProgress); }

bool CMainDlg::DeleteQuarantineChecked() {
    return ::SendMessageW(Control(m_deleteCheck), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CMainDlg::CloseDialog() { ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CMainDlg::Close() {
    ::ShowWindow(m_hWnd, SW_HIDE);
    HWND mainWindow = ZelGui::CZelGuiAppModule::Instance().m_mainWnd;
    if (::IsWindow(mainWindow)) ::PostMessageW(mainWindow, WM_CLOSE, 0, 0);
}

HWND CMainDlg::Control(ZelGui::CZelGuiWnd* control) const { return control ? control->m_hWnd : nullptr; }
