// A resident demo program: it stays up behind a hidden window until it is
// asked to close, and "/quit" is how the uninstaller asks.
#include "examples/programs/hide_window_app.h"

#include "examples/programs/action_log.h"

namespace {

constexpr wchar_t kWindowClass[] = L"ZorDemoHideWindow";
constexpr wchar_t kQuitSwitch[] = L"/quit";
// The uninstaller looks for the window once a second while it waits: a slow
// close keeps the window there long enough for that wait to be seen.
constexpr DWORD kCloseDelayMs = 2000;

// Who this process is, for the end line the window procedure writes.
const HideWindowApp* g_app = nullptr;
const wchar_t* g_arguments = L"";

LRESULT CALLBACK HideWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        Sleep(kCloseDelayMs);
        // Logged while the window still exists: a waiting uninstaller's next
        // action, which starts once the window is gone, always comes after it.
        LogAction(g_app->programName, g_arguments, ActionEvent::kEnd);
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void CloseRunningInstance(const wchar_t* windowTitle) {
    if (HWND running = FindWindowW(nullptr, windowTitle)) PostMessageW(running, WM_CLOSE, 0, 0);
}

bool CreateHideWindow(const wchar_t* windowTitle, HINSTANCE instance) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = HideWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // A message-only window would be simpler, but FindWindow never sees one.
    return RegisterClassW(&windowClass) &&
           CreateWindowExW(0, kWindowClass, windowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
}

int PumpUntilQuit() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

}  // namespace

int RunHideWindowApp(const HideWindowApp& app, HINSTANCE instance, const wchar_t* arguments) {
    if (lstrcmpiW(arguments, kQuitSwitch) == 0) {
        LogAction(app.programName, arguments, ActionEvent::kStart);
        CloseRunningInstance(app.windowTitle);
        return 0;
    }
    g_app = &app;
    g_arguments = arguments;
    if (!CreateHideWindow(app.windowTitle, instance)) return 1;
    // Logged once the window exists: from this line on a "/quit" finds it.
    LogAction(app.programName, arguments, ActionEvent::kStart);
    return PumpUntilQuit();
}
