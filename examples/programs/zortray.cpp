// zortray.exe: the demo product's tray program, started after installation
// and at every logon; the uninstaller closes it with "zortray.exe /quit".
#include "examples/programs/hide_window_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    return RunHideWindowApp({L"zortray.exe", L"ZorTrayMainWnd"}, instance, arguments);
}
