// CMainDlg: the installer's one visible window (layout "XML" 130), in its
// install or uninstall form. Its run button runs an engine inside the click;
// the engines see it as their host. A close asked for while an engine runs
// waits for the engine, which always ends by closing the dialog.
#pragma once

#include <string>

#include "app/run_state.h"
#include "package/win/self_extractor.h"
#include "setup/win/engine_host.h"
#include "setup/win/script_file.h"
#include "zelgui/caption/win/caption_dlg.h"

class CMainDlg : public ZelGui::CZelGuiCaptionDlgImpl<CMainDlg>, public IEngineHost {
public:
    CMainDlg(RunState& state, CSelfExtractor& reader, const LoadedScript& script, PromptFunction prompt)
        : m_state(state), m_reader(reader), m_script(script), m_prompt(prompt) {}

    void InitControls() override;
    BOOL ProcessDialogMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    HWND Window() override { return m_hWnd; }
    std::wstring InstallFolder() override { return m_installFolder; }
    void Progress(uint32_t done, uint32_t total) override;
    bool UninstallOptionChecked() override;
    void CloseDialog() override;

    // The run's hidden main window, closed after the dialog hides itself so
    // that the message loop ends; none: the dialog only hides.
    void SetMainWindow(HWND mainWindow) { m_mainWindow = mainWindow; }

private:
    void Initialise();
    void ShowUpgradeForm();
    void ShowProductTexts();
    void ShowUninstallForm();
    void ShowUninstallOption();
    void OnRun();
    void OnLicenceLink();
    void OnPathLink();
    void Close();
    HWND Control(ZelGui::CZelGuiWnd* control) const;

    RunState& m_state;
    CSelfExtractor& m_reader;
    const LoadedScript& m_script;
    PromptFunction m_prompt;
    HWND m_mainWindow = nullptr;
    std::wstring m_installFolder;
    bool m_engineRunning = false;
    bool m_engineRan = false;

    ZelGui::CZelGuiWnd* m_runButton = nullptr;
    ZelGui::CZelGuiWnd* m_runText = nullptr;
    ZelGui::CZelGuiWnd* m_runProgress = nullptr;
    ZelGui::CZelGuiWnd* m_pathInfoText = nullptr;
    ZelGui::CZelGuiWnd* m_pathLink = nullptr;
    ZelGui::CZelGuiWnd* m_pathText = nullptr;
    ZelGui::CZelGuiWnd* m_licenceCheck = nullptr;
    ZelGui::CZelGuiWnd* m_licenceLink = nullptr;
    ZelGui::CZelGuiWnd* m_deleteCheck = nullptr;
    ZelGui::CZelGuiWnd* m_deleteText = nullptr;
};
