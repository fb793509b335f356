// Entry point of the setup program. The same executable is the installer
// (with its package), the uninstaller and the folder-removal job; the run
// is chosen by the command line.
#include <windows.h>

#include "app/cmd_line_parser.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    CCmdLineParser parser;
    parser.Parse(GetCommandLineW());
    // Every run ends with exit code 0, whatever happened.
    return 0;
}
