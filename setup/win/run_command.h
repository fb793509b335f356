// The two forms of a setup script's run element: start a program from the
// installation folder (and maybe wait for it), or call a library's export.
// Nothing is shown: a program that does not start or a missing export is
// passed over; the result code only goes into the run's log.
#pragma once

#include <windows.h>

#include <string>

#include "setup/run_command_text.h"

// A run element, read by the caller, so that this code needs no XML.
struct RunRequest {
    std::wstring command;  // text relative to the installation folder
    bool hasWait = false;
    std::wstring wait;
    bool hasWaitService = false;
    std::wstring waitService;
    bool hasWaitWindow = false;
    std::wstring waitWindow;
    bool hideNoRun = false;  // hidenorun == "1"
};

// Tests pass a fake clock for the window wait; WINAPI, so that the
// platform's Sleep itself is the default.
using SleepFunction = void(WINAPI*)(DWORD milliseconds);

// Waits by the first attribute present: wait ("1": until the program ends,
// without limit; else not at all), waitsrv (one look at the service, no
// wait), waitwnd (while a top-level window has that exact title, at most 60
// looks a second apart). No message is pumped meanwhile. ERROR_SUCCESS once
// started (or skipped by hidenorun), else the platform's error code.
DWORD RunProgramCommand(const std::wstring& installFolder, const RunRequest& request, bool hiddenMode,
                       SleepFunction sleep = ::Sleep);

// "<library> <export>": loads the library from the installation folder and
// calls the export (name in the thread's ANSI code page) without arguments.
// Mend: the library's own dependencies are looked for beside it, although
// the program restricts its DLL search to the system folder. ERROR_SUCCESS
// once the export was called, else the platform's error code.
DWORD CallLibraryExport(const std::wstring& installFolder, const std::wstring& command);
