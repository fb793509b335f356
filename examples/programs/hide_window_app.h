// The body shared by the demo's resident programs (zormain, zortray): a
// hidden top-level window that others find by its exact title, kept until it
// gets WM_CLOSE; the "/quit" switch closes the running instance instead.
#pragma once

#include <windows.h>

struct HideWindowApp {
    const wchar_t* programName;  // as it appears in the action log
    const wchar_t* windowTitle;
};

// Runs the program for its command-line arguments and returns its exit code.
int RunHideWindowApp(const HideWindowApp& app, HINSTANCE instance, const wchar_t* arguments);
