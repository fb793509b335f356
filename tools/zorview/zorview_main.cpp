// zorview LAYOUT.xml [--shot FILE.png] [--global GLOBAL.xml] [--skin FOLDER]
// [--check]: shows a layout from disk with the program's skin or a product's
// skin folder, saves a picture of it, or lists its problems. What goes wrong
// is printed, one line each, and named by the exit code; a skin folder that
// does not fit is explained in a message box when there is a person to read
// it (no --shot).
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "tools/zorview/global_from_file.h"
#include "tools/zorview/layout_check.h"
#include "tools/zorview/preview_dialogs.h"
#include "tools/zorview/skin_from_folder.h"
#include "tools/zorview/window_shot.h"
#include "tools/zorview/zorview_args.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/control_factory.h"
#include "zelgui/wnd/win/message_loop.h"
#include "zelgui/xml/utf_text.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/xml_text.h"

namespace zorview {

namespace {

constexpr int kShown = 0;
constexpr int kUsage = 1;
constexpr int kGlobalUnreadable = 2;
constexpr int kLayoutUnreadable = 3;
constexpr int kNoWindow = 4;
constexpr int kShotFailed = 5;
constexpr int kLayoutProblems = 6;
constexpr int kSkinUnusable = 7;
constexpr DWORD kApplicationIconId = 107;

std::vector<std::wstring> CommandLineArgs() {
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> args;
    for (int i = 1; i < count; ++i) args.push_back(argv[i]);
    ::LocalFree(argv);
    return args;
}

// A program of the windows subsystem has no console of its own: it writes
// to the handle it was given, or to the console of whoever started it.
void Say(DWORD stdHandle, const std::string& line) {
    HANDLE handle = ::GetStdHandle(stdHandle);
    if (!handle || handle == INVALID_HANDLE_VALUE) {
        ::AttachConsole(ATTACH_PARENT_PROCESS);
        handle = ::GetStdHandle(stdHandle);
    }
    if (!handle || handle == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// "zorview: FILE: problem" on the error output.
int Fail(int exitCode, const std::wstring& file, const std::string& problem) {
    Say(STD_ERROR_HANDLE, "zorview: " + ZelGui::WideToUtf8(file) + ": " + problem);
    return exitCode;
}

std::unique_ptr<TiXmlDocument> ReadLayout(const std::wstring& path, std::string& problem) {
    std::ifstream file(path.c_str(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        problem = "cannot be read, or is empty";
        return nullptr;
    }
    std::unique_ptr<TiXmlDocument> document = ZelGui::ParseXmlText(bytes.data(), bytes.size());
    if (document && document->RootElement()) return document;
    // Parsed once more for the parser's own words and place.
    TiXmlDocument again;
    again.Parse(std::string(bytes.begin(), bytes.end()).c_str(), nullptr, TIXML_ENCODING_UTF8);
    problem = again.Error() ? "line " + std::to_string(again.ErrorRow()) + ": " + again.ErrorDesc()
                            : std::string("has no root element");
    return nullptr;
}

LayoutVocabulary SkinVocabulary() {
    return {[](const std::wstring& name) { return ZelGui::IsControlClassName(name); },
            [](const std::wstring& name) { return ZelGui::IsDirectUIClassName(name); },
            [](const std::wstring& name) { return ZelGui::CZelGuiGlobalRes::Instance().GetImageResId(name) != 0; },
            [](const std::wstring& name) { return ZelGui::CZelGuiGlobalRes::Instance().GetFont(name) != nullptr; }};
}

// One "FILE:LINE: problem" line each, on the output.
int CheckAndReport(const TiXmlElement& root, const std::wstring& path) {
    const std::vector<LayoutProblem> problems = CheckLayout(root, SkinVocabulary());
    for (const LayoutProblem& problem : problems) {
        Say(STD_OUTPUT_HANDLE, ZelGui::WideToUtf8(path) + ":" + std::to_string(problem.line) + ": " + problem.text);
    }
    return problems.empty() ? kShown : kLayoutProblems;
}

bool StartSkin(const ZorviewArgs& args) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    ZelGui::CZelGuiAppModule::Instance().m_iconId = kApplicationIconId;
    ZelGui::RegisterSkinControls();
    if (!args.globalPath.empty()) return LoadGlobalResourcesFromFile(args.globalPath);
    return ZelGui::CZelGuiGlobalRes::Instance().LoadGlobalResources(::GetModuleHandleW(nullptr));
}

void DispatchPending() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The picture is taken from the screen, so the window goes on top and every
// pending paint, the children's included, reaches the screen first.
int ShootAndClose(HWND window, const std::wstring& shotPath) {
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    DispatchPending();
    ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    DispatchPending();
    ::GdiFlush();
    const bool saved = SaveWindowShot(window, shotPath);
    ::DestroyWindow(window);
    return saved ? kShown : Fail(kShotFailed, shotPath, "the picture cannot be taken or written");
}

// The root's own fault when there is one; else the layout's problems, any of
// which may be why; else the system's refusal.
int NoWindow(const TiXmlElement& root, const std::wstring& path) {
    const std::string why = WhyNoWindow(root);
    if (!why.empty()) return Fail(kNoWindow, path, "no window was made: " + why);
    Fail(kNoWindow, path, "no window was made; the system refused it (error " + std::to_string(::GetLastError()) + ")");
    CheckAndReport(root, path);
    return kNoWindow;
}

int ShowLayout(ZelGui::CZelGuiDlgCore& dialog, HWND window, const TiXmlElement& root, const ZorviewArgs& args) {
    if (!window) return NoWindow(root, args.layoutPath);
    ::ShowWindow(window, SW_SHOW);
    ::UpdateWindow(window);
    if (!args.shotPath.empty()) return ShootAndClose(window, args.shotPath);
    ZelGui::CMessageLoop loop;
    loop.Run();
    return dialog.BoundWindow() ? kNoWindow : kShown;
}

int PreviewWithSkinFolder(const ZorviewArgs& args) {
    std::wstring problem;
    const std::optional<DWORD> exitCode = RunWithSkinFolder(args, problem);
    if (exitCode) return static_cast<int>(*exitCode);
    if (args.shotPath.empty()) ::MessageBoxW(nullptr, problem.c_str(), L"zorview", MB_OK | MB_ICONWARNING);
    return kSkinUnusable;
}

int Preview(const ZorviewArgs& args) {
    if (!args.skinPath.empty()) return PreviewWithSkinFolder(args);
    if (!StartSkin(args)) {
        const std::wstring global = args.globalPath.empty() ? L"the skin's global resources" : args.globalPath;
        return Fail(kGlobalUnreadable, global, "cannot be loaded as the global resource document");
    }
    std::string problem;
    std::unique_ptr<TiXmlDocument> document = ReadLayout(args.layoutPath, problem);
    if (!document) return Fail(kLayoutUnreadable, args.layoutPath, problem);
    const TiXmlElement& rootElement = *document->RootElement();
    if (args.check) return CheckAndReport(rootElement, args.layoutPath);
    const ZelGui::CZelGuiXmlElement root(document->RootElement());
    if (std::string(rootElement.Value()) == "MainDlg") {
        CPreviewCaptionDlg dialog;
        return ShowLayout(dialog, dialog.Create(root, nullptr), rootElement, args);
    }
    CPreviewDlg dialog;
    return ShowLayout(dialog, dialog.Create(root, nullptr), rootElement, args);
}

}  // namespace

BOOL EndPreviewOnClose(HWND hWnd, UINT message, WPARAM wParam, LRESULT& result) {
    const bool cancel = message == WM_COMMAND && LOWORD(wParam) == IDCANCEL;
    if (message != WM_CLOSE && !cancel) return FALSE;
    ::DestroyWindow(hWnd);
    ::PostQuitMessage(0);
    result = 0;
    return TRUE;
}

}  // namespace zorview

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    ZelGui::CZelGuiAppModule::Instance().Init(instance);
    const std::optional<zorview::ZorviewArgs> args = zorview::ParseZorviewArgs(zorview::CommandLineArgs());
    if (!args) {
        zorview::Say(STD_ERROR_HANDLE, "usage: zorview LAYOUT.xml [--shot FILE.png] [--global GLOBAL.xml] [--check]");
    }
    const int exitCode = args ? zorview::Preview(*args) : zorview::kUsage;
    ZelGui::CZelGuiGlobalRes::Instance().FreeGlobalResources();
    ZelGui::CZelGuiAppModule::Instance().Term();
    return exitCode;
}
