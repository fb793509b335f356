#include "ui/main_dlg.h"

#include <commctrl.h>
#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "setup/win/folder_guard.h"
#include "setup/win/install_engine.h"
#include "setup/win/paths.h"
#include "setup/win/shell_folder.h"
#include "setup/win/uninstall_engine.h"
#include "ui/damaged_package_text.h"
#include "ui/text_catalogue.h"
#include "zelgui/controls/win/hyperlink.h"
#include "zelgui/controls/win/image_button.h"

namespace {

constexpr WORD kRunCommand = 1000;
constexpr WORD kLicenceCommand = 1001;
constexpr WORD kPathCommand = 1002;
constexpr UINT kFolderBrowserFlags = 0x53;
constexpr int kProgressPerStep = 10;

void Show(HWND window, bool visible) {
    if (window) ::ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

std::wstring ShowFolderBrowser(HWND owner) {
    BROWSEINFOW browse = {};
    browse.hwndOwner = owner;
    const std::wstring title = ui::Texts().Get("choose-folder");
    browse.lpszTitle = title.c_str();
    browse.ulFlags = kFolderBrowserFlags;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (!chosen) return std::wstring();
    wchar_t path[MAX_PATH] = {};
    const bool hasPath = SHGetPathFromIDListW(chosen, path) != FALSE;
    CoTaskMemFree(chosen);
    return hasPath ? CleanUpPath(path) : std::wstring();
}

// The folder the user picks, after the standard clean-up; empty when cancelled.
// Mend: the new-style browser needs OLE on the calling thread (it uses drag
// and drop and the autocompletion of its edit box); it was called without.
std::wstring BrowseForFolder(HWND owner) {
    const bool oleStarted = SUCCEEDED(OleInitialize(nullptr));
    const std::wstring chosen = ShowFolderBrowser(owner);
    if (oleStarted) OleUninitialize();
    return chosen;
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

// The product's folder below Program Files. The reference product shows the
// maker's folder above it; a product with a profile shows where files go.
void CMainDlg::Initialise() {
    const std::wstring& folder = m_script.model.profile.folder;
    m_installFolder = ShellFolder(CSIDL_PROGRAM_FILES, m_hWnd);
    const size_t productPart = folder.rfind(L'\\');
    if (productPart != std::wstring::npos) AppendPath(m_installFolder, folder.substr(0, productPart + 1));
    if (!m_script.model.hasProfile) ::SetWindowTextW(Control(m_pathText), m_installFolder.c_str());
    AppendPath(m_installFolder, folder.substr(productPart + 1));
    if (m_script.model.hasProfile) ShowProductTexts();
    // The command line's folder takes the product itself, without its folder name added.
    if (!m_state.installFolder.empty()) m_installFolder = m_state.installFolder;
    // An upgrade goes where the older version is, whatever was asked.
    if (m_state.upgrade) ShowUpgradeForm();
    if (m_script.model.hasProfile || !m_state.installFolder.empty() || m_state.upgrade) {
        ::SetWindowTextW(Control(m_pathText), m_installFolder.c_str());
    }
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

// An upgrade goes where the older version is, unless its entry names no
// folder or one the guard refuses; the folder cannot be changed.
void CMainDlg::ShowUpgradeForm() {
    const std::wstring allowed = AllowedFolder(m_state.upgradeFolder);
    if (!allowed.empty()) m_installFolder = allowed;
    Show(Control(m_pathLink), false);
}

// Only a product with a profile replaces the layout's own words.
void CMainDlg::ShowProductTexts() {
    const ui::TextCatalogue& texts = ui::Texts();
    ::SetWindowTextW(m_hWnd, texts.Get(m_state.upgrade ? "upgrade-caption" : "caption").c_str());
    const struct {
        ZelGui::CZelGuiWnd* control;
        const char* id;
    } labels[] = {{m_runText, m_state.upgrade ? "upgrading" : "installing"},
                  {m_pathInfoText, "folder-label"},
                  {m_pathLink, "change-folder"},
                  {m_licenceCheck, "licence-check"}, {m_licenceLink, "licence-link"}};
    for (const auto& label : labels) {
        const std::wstring text = texts.Get(label.id);
        // A link draws the label it was made with, not its window text.
        if (auto* link = dynamic_cast<ZelGui::CZelGuiHyperLink*>(label.control)) link->SetLabel(text);
        else ::SetWindowTextW(Control(label.control), text.c_str());
    }
}

void CMainDlg::ShowUninstallForm() {
    m_installFolder = ParentFolder(ProgramPath());
    for (ZelGui::CZelGuiWnd* control : {m_pathInfoText, m_pathLink, m_pathText, m_licenceCheck, m_licenceLink}) {
        Show(Control(control), false);
    }
    if (auto* button = dynamic_cast<ZelGui::CZelGuiImageButton*>(m_runButton)) {
        button->SetImages(L"IDB_UNINSTALL_NORMAL", L"IDB_UNINSTALL_DOWN", L"IDB_UNINSTALL_OVER");
    }
    ::SetWindowTextW(Control(m_runText), ui::Texts().Get("preparing-uninstall").c_str());
    ::SetWindowTextW(m_hWnd, ui::Texts().Get("uninstall-caption").c_str());
    ShowUninstallOption();
}

// The form's one check box is the product's uninstall option, if it has one.
void CMainDlg::ShowUninstallOption() {
    const auto& option = m_script.model.profile.uninstallOption;
    if (!option) {
        Show(Control(m_deleteCheck), false);
        Show(Control(m_deleteText), false);
        return;
    }
    ::SendMessageW(Control(m_deleteCheck), BM_SETCHECK, option->checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!m_script.model.hasProfile) return;
    ::SetWindowTextW(Control(m_deleteCheck), option->text.c_str());
    const std::wstring note = ui::Texts().Get("uninstall-option-note");
    ::SetWindowTextW(Control(m_deleteText), note.c_str());
    Show(Control(m_deleteText), !note.empty());
}

void CMainDlg::OnRun() {
    if (m_engineRunning) return;
    if (!m_state.uninstallMode && ::SendMessageW(Control(m_licenceCheck), BM_GETCHECK, 0, 0) != BST_CHECKED) {
        m_prompt(ui::Texts().Get("licence-not-accepted"), m_hWnd, false);
        return;
    }
    // Nothing the user does may change the run once it has started.
    for (ZelGui::CZelGuiWnd* control : {m_runButton, m_pathLink, m_licenceCheck, m_licenceLink}) {
        ::EnableWindow(Control(control), FALSE);
    }
    Show(Control(m_runText), true);
    Show(Control(m_runProgress), true);
    m_engineRunning = true;
    m_engineRan = true;
    EngineResult result;
    if (m_state.uninstallMode) {
        const UninstallOutcome outcome = Uninstall(*this, m_script, m_state.hiddenMode);
        if (outcome.filesRemoved) m_state.restartNeeded = true;
        result = outcome.result;
    } else {
        result = Install(*this, m_reader, m_script, {m_state.hiddenMode, m_state.upgrade}, m_prompt);
    }
    if (result == EngineResult::kFailed) m_state.failed = true;
    if (result == EngineResult::kRestartNeeded) m_state.restartNeeded = true;
    m_engineRunning = false;
}

// The links do nothing while an engine runs: a folder chosen now would
// split the installation between two folders.
void CMainDlg::OnLicenceLink() {
    if (m_engineRunning) return;
    const std::wstring folder = TemporaryFolder();
    for (uint32_t k = 0; k < m_reader.EntryCount(); ++k) {
        if (lstrcmpiW(m_reader.Entry(k).name.c_str(), kLicenceName) != 0) continue;
        std::wstring licence = folder;
        AppendPath(licence, kLicenceName);
        if (m_reader.ExtractEntry(k, folder) != package::kSuccess) {
            m_prompt(ui::DamagedPackageText(), nullptr, false);
        } else if (PathFileExistsW(licence.c_str())) {
            ::ShellExecuteW(m_hWnd, L"open", licence.c_str(), nullptr, nullptr, SW_SHOW);
        }
        return;
    }
}

// The product's own folder goes below the chosen one.
void CMainDlg::OnPathLink() {
    if (m_engineRunning || m_state.upgrade) return;
    const std::wstring chosen = BrowseForFolder(m_hWnd);
    if (chosen.empty()) return;
    const std::wstring& folder = m_script.model.profile.folder;
    m_installFolder = chosen;
    AppendPath(m_installFolder, folder.substr(folder.rfind(L'\\') + 1));
    ::SetWindowTextW(Control(m_pathText), (m_script.model.hasProfile ? m_installFolder : chosen).c_str());
}

void CMainDlg::Progress(uint32_t done, uint32_t total) {
    HWND bar = Control(m_runProgress);
    ::SendMessageW(bar, PBM_SETRANGE32, 0, kProgressPerStep * total);
    ::SendMessageW(bar, PBM_SETPOS, kProgressPerStep * done, 0);
}

bool CMainDlg::UninstallOptionChecked() {
    return ::SendMessageW(Control(m_deleteCheck), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CMainDlg::CloseDialog() { ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CMainDlg::Close() {
    // Closed before its run button did anything: the person called it off.
    if (!m_engineRan) m_state.cancelled = true;
    ::ShowWindow(m_hWnd, SW_HIDE);
    if (::IsWindow(m_mainWindow)) ::PostMessageW(m_mainWindow, WM_CLOSE, 0, 0);
}

HWND CMainDlg::Control(ZelGui::CZelGuiWnd* control) const { return control ? control->m_hWnd : nullptr; }
