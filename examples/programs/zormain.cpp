// zormain.exe: the demo product's main program, a resident window the
// uninstaller closes with "zormain.exe /quit" and waits for by its title.
#include "examples/programs/hide_window_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    return RunHideWindowApp({L"zormain.exe", L"ZorMainHideWnd"}, instance, arguments);
}
