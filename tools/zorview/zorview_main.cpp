// zorview LAYOUT.xml [--shot FILE.png] [--global GLOBAL.xml]: shows a layout
// from disk with the product's skin, or saves a picture of it and exits.
// Exit codes name what went wrong; nothing is printed.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "tools/zorview/global_from_file.h"
#include "tools/zorview/preview_dialogs.h"
#include "tools/zorview/window_shot.h"
#include "tools/zorview/zorview_args.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/message_loop.h"
#include "zelgui/xml/win/app_module.h"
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
constexpr DWORD kApplicationIconId = 107;

std::vector<std::wstring> CommandLineArgs() {
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> args;
    for (int i = 1; i < count; ++i) args.push_back(argv[i]);
    ::LocalFree(argv);
    return args;
}

std::unique_ptr<TiXmlDocument> ReadLayout(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return bytes.empty() ? nullptr : ZelGui::ParseXmlText(bytes.data(), bytes.size());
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
    return saved ? kShown : kShotFailed;
}

int ShowLayout(ZelGui::CZelGuiDlgCore& dialog, HWND window, const ZorviewArgs& args) {
    if (!window) return kNoWindow;
    ::ShowWindow(window, SW_SHOW);
    ::UpdateWindow(window);
    if (!args.shotPath.empty()) return ShootAndClose(window, args.shotPath);
    ZelGui::CMessageLoop loop;
    loop.Run();
    return dialog.BoundWindow() ? kNoWindow : kShown;
}

int Preview(const ZorviewArgs& args) {
    if (!StartSkin(args)) return kGlobalUnreadable;
    std::unique_ptr<TiXmlDocument> document = ReadLayout(args.layoutPath);
    if (!document || !document->RootElement()) return kLayoutUnreadable;
    const ZelGui::CZelGuiXmlElement root(document->RootElement());
    std::wstring tag;
    root.GetTagName(tag);
    if (tag == L"MainDlg") {
        CPreviewCaptionDlg dialog;
        return ShowLayout(dialog, dialog.Create(root, nullptr), args);
    }
    CPreviewDlg dialog;
    return ShowLayout(dialog, dialog.Create(root, nullptr), args);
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
    const int exitCode = args ? zorview::Preview(*args) : zorview::kUsage;
    ZelGui::CZelGuiGlobalRes::Instance().FreeGlobalResources();
    ZelGui::CZelGuiAppModule::Instance().Term();
    return exitCode;
}
