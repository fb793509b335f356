// The main dialog under Wine, made as the program makes it from the layout
// this test carries, over a reader of the test itself (no package at all).
// Prompts go to a recorder; the program's hidden main window is a test window
// that counts the close requests reaching it.
#include "ui/main_dlg.h"

#include <shlobj.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "ui/text_catalogue.h"
#include "zelgui/xml/win/xml_resource.h"

namespace {

constexpr UINT kMainDialogLayoutId = 130;
constexpr WORD kRunCommand = 1000;
constexpr int kPumpLimit = 100000;  // only a guard against a queue that never drains

struct RecordedPrompt {
    std::wstring text;
    HWND owner;
    bool twoButtons;
};

std::vector<RecordedPrompt> g_prompts;
int g_mainCloses = 0;

// What the dialog looked like when a prompt was shown, if the prompt is asked
// to close the dialog first.
bool g_closeFromPrompt = false;
bool g_visibleAfterCloseInPrompt = false;
int g_mainClosesInPrompt = -1;

int RecordPrompt(const std::wstring& text, HWND owner, bool twoButtons) {
    g_prompts.push_back({text, owner, twoButtons});
    if (g_closeFromPrompt && owner) {
        ::SendMessageW(owner, WM_CLOSE, 0, 0);
        g_visibleAfterCloseInPrompt = ::IsWindowVisible(owner) != FALSE;
        g_mainClosesInPrompt = g_mainCloses;
    }
    return 1;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        ++g_mainCloses;
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void PumpPending() {
    MSG message;
    for (int k = 0; k < kPumpLimit && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++k) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool HasVisibleStyle(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return text;
}

class MainDlgTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = &MainWindowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"UiTestMainWindow";
        ::RegisterClassW(&windowClass);
        m_mainWindow = ::CreateWindowExW(0, L"UiTestMainWindow", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         windowClass.hInstance, nullptr);
        ASSERT_NE(m_mainWindow, nullptr);
        m_dialog.SetMainWindow(m_mainWindow);
        g_prompts.clear();
        g_mainCloses = 0;
        g_closeFromPrompt = false;
        g_visibleAfterCloseInPrompt = false;
        g_mainClosesInPrompt = -1;
    }

    void TearDown() override {
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
        PumpPending();
        ::DestroyWindow(m_mainWindow);
        ui::UseTexts(ui::TextCatalogue());
    }

    HWND Create() {
        const auto layout = ZelGui::LoadXmlDocument(::GetModuleHandleW(nullptr), kMainDialogLayoutId);
        if (!layout || !layout->RootElement()) return nullptr;
        return m_dialog.Create(ZelGui::CZelGuiXmlElement(layout->RootElement()), ::GetDesktopWindow());
    }

    HWND Control(const wchar_t* name) {
        ZelGui::CZelGuiWnd* control = m_dialog.Children().FindControl(name);
        return control ? control->m_hWnd : nullptr;
    }

    bool Checked(const wchar_t* name) { return ::SendMessageW(Control(name), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // The controls each form shows (true) or hides (false) before a run.
    struct Visibility {
        const wchar_t* name;
        bool install, uninstall;
    };
    void ExpectForm(bool uninstall) {
        const Visibility table[] = {
            {L"ID_RUN_BUTTON", true, true},         {L"ID_RUN_TEXT", false, false},
            {L"ID_RUN_PROGRESS", false, false},     {L"ID_PATH_INFO_TEXT", true, false},
            {L"ID_PATH_TEXT", true, false},         {L"ID_PATH_INFO_HYPERLINK", true, false},
            {L"ID_README_CHECK", true, false},      {L"ID_README_HYPERLINK", true, false},
            {L"ID_DELETE_CHECK", false, true},      {L"ID_DELETE_TEXT", false, true},
        };
        for (const Visibility& row : table) {
            HWND control = Control(row.name);
            ASSERT_NE(control, nullptr) << row.name;
            EXPECT_EQ(HasVisibleStyle(control), uninstall ? row.uninstall : row.install) << row.name;
        }
    }

    static LoadedScript ReferenceScript() {
        LoadedScript script;
        script.present = true;
        script.model.profile = script::ReferenceProfile();
        return script;
    }

    RunState m_state;
    CSelfExtractor m_reader;
    LoadedScript m_script = ReferenceScript();
    CMainDlg m_dialog{m_state, m_reader, m_script, &RecordPrompt};
    HWND m_mainWindow = nullptr;
};

TEST_F(MainDlgTest, InstallForm) {
    ASSERT_NE(Create(), nullptr);
    ExpectForm(false);
    EXPECT_TRUE(Checked(L"ID_README_CHECK"));

    wchar_t programFiles[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, programFiles), S_OK);
    const std::wstring shown = std::wstring(programFiles) + L"\\Velmora\\";
    EXPECT_EQ(WindowText(Control(L"ID_PATH_TEXT")), shown);
    EXPECT_EQ(m_dialog.InstallFolder(), shown + L"Velmora AntiVirus Technology Preview");
    EXPECT_TRUE(g_prompts.empty());
}

TEST_F(MainDlgTest, UninstallForm) {
    m_state.uninstallMode = true;
    ASSERT_NE(Create(), nullptr);
    ExpectForm(true);
    EXPECT_TRUE(Checked(L"ID_DELETE_CHECK"));
    EXPECT_TRUE(m_dialog.UninstallOptionChecked());
    EXPECT_EQ(WindowText(m_dialog.m_hWnd), L"卸载 Korvane 技术预览版");
    EXPECT_EQ(WindowText(Control(L"ID_RUN_TEXT")), L"正在准备卸载...");

    wchar_t program[MAX_PATH] = {};
    ASSERT_GT(::GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
    const std::wstring path = program;
    EXPECT_EQ(m_dialog.InstallFolder(), path.substr(0, path.rfind(L'\\') + 1));
}

// A product with a profile: its words, its folder shown whole, and no
// uninstall option unless it names one.
TEST_F(MainDlgTest, AProductProfileShowsItsOwnWordsAndFolder) {
    m_script.model.hasProfile = true;
    m_script.model.profile = script::Profile();
    m_script.model.profile.folder = L"Quill Labs\\Quillnote";
    ui::UseTexts(ui::TextCatalogue(ui::TextLanguage::kEnglish, L"Quillnote", L"2.1.0", {{"licence-link", L"Terms"}}));
    ASSERT_NE(Create(), nullptr);
    EXPECT_EQ(WindowText(m_dialog.m_hWnd), L"Quillnote 2.1.0 Setup");
    EXPECT_EQ(WindowText(Control(L"ID_README_CHECK")), L"I accept the licence");
    EXPECT_EQ(WindowText(Control(L"ID_README_HYPERLINK")), L"Terms");
    wchar_t programFiles[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, programFiles), S_OK);
    const std::wstring folder = std::wstring(programFiles) + L"\\Quill Labs\\Quillnote";
    EXPECT_EQ(WindowText(Control(L"ID_PATH_TEXT")), folder);
    EXPECT_EQ(m_dialog.InstallFolder(), folder);
    ::DestroyWindow(m_dialog.m_hWnd);

    m_state.uninstallMode = true;
    ASSERT_NE(Create(), nullptr);
    EXPECT_EQ(WindowText(m_dialog.m_hWnd), L"Uninstall Quillnote");
    EXPECT_FALSE(HasVisibleStyle(Control(L"ID_DELETE_CHECK")));
    EXPECT_FALSE(HasVisibleStyle(Control(L"ID_DELETE_TEXT")));
}

TEST_F(MainDlgTest, RunWithoutTheLicenceOnlyPrompts) {
    ASSERT_NE(Create(), nullptr);
    ::SendMessageW(Control(L"ID_README_CHECK"), BM_SETCHECK, BST_UNCHECKED, 0);
    ::SendMessageW(m_dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(kRunCommand, 0), 0);
    PumpPending();

    ASSERT_EQ(g_prompts.size(), 1u);
    EXPECT_EQ(g_prompts[0].text, L"您没有同意用户许可协议，安装不能继续");
    EXPECT_EQ(g_prompts[0].owner, m_dialog.m_hWnd);
    EXPECT_FALSE(g_prompts[0].twoButtons);
    EXPECT_TRUE(::IsWindowEnabled(Control(L"ID_RUN_BUTTON")));
    EXPECT_FALSE(HasVisibleStyle(Control(L"ID_RUN_PROGRESS")));
    EXPECT_EQ(g_mainCloses, 0);

    // Ticked again, the same command starts the engine, which ends by closing.
    ::SendMessageW(Control(L"ID_README_CHECK"), BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageW(m_dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(kRunCommand, 0), 0);
    PumpPending();
    EXPECT_EQ(g_prompts.size(), 2u);  // the engine's report of the missing package
    // Once started, nothing can change the run: not the folder, not the licence.
    for (const wchar_t* control : {L"ID_RUN_BUTTON", L"ID_PATH_INFO_HYPERLINK", L"ID_README_CHECK", L"ID_README_HYPERLINK"}) {
        EXPECT_FALSE(::IsWindowEnabled(Control(control))) << control;
    }
    EXPECT_TRUE(HasVisibleStyle(Control(L"ID_RUN_PROGRESS")));
    EXPECT_EQ(g_mainCloses, 1);
}

TEST_F(MainDlgTest, AutomaticModeRunsWithoutAClick) {
    m_state.automaticMode = true;
    ASSERT_NE(Create(), nullptr);
    ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
    // The run waits for the message loop.
    EXPECT_TRUE(g_prompts.empty());
    EXPECT_TRUE(::IsWindowEnabled(Control(L"ID_RUN_BUTTON")));

    PumpPending();
    // An empty package: the engine reports the failed extraction, then closes.
    ASSERT_EQ(g_prompts.size(), 1u);
    EXPECT_NE(g_prompts[0].text, ui::Texts().Get("licence-not-accepted"));
    EXPECT_EQ(g_prompts[0].owner, m_dialog.m_hWnd);
    EXPECT_FALSE(::IsWindowEnabled(Control(L"ID_RUN_BUTTON")));
    EXPECT_FALSE(::IsWindowVisible(m_dialog.m_hWnd));
    EXPECT_EQ(g_mainCloses, 1);
    // A run that failed is not a cancelled one.
    EXPECT_TRUE(m_state.failed);
    EXPECT_FALSE(m_state.cancelled);
}

TEST_F(MainDlgTest, CloseWhileIdleHidesAndEndsTheProgram) {
    ASSERT_NE(Create(), nullptr);
    ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
    ASSERT_TRUE(::IsWindowVisible(m_dialog.m_hWnd));
    ::SendMessageW(m_dialog.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindowVisible(m_dialog.m_hWnd));
    PumpPending();
    EXPECT_EQ(g_mainCloses, 1);
    EXPECT_TRUE(::IsWindow(m_dialog.m_hWnd));
    EXPECT_TRUE(m_state.cancelled);
}

// Closing under a running engine would let the engine go on with a dead
// dialog; the close waits for the engine, which closes the dialog itself.
TEST_F(MainDlgTest, CloseDuringTheRunWaitsForTheEngine) {
    ASSERT_NE(Create(), nullptr);
    ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
    g_closeFromPrompt = true;
    ::SendMessageW(m_dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(kRunCommand, 0), 0);
    ASSERT_EQ(g_prompts.size(), 1u);
    EXPECT_TRUE(g_visibleAfterCloseInPrompt);
    EXPECT_EQ(g_mainClosesInPrompt, 0);

    PumpPending();
    EXPECT_FALSE(::IsWindowVisible(m_dialog.m_hWnd));
    EXPECT_EQ(g_mainCloses, 1);
}

}  // namespace
