// WM_PRINT for a list control that has child windows of its own (the option
// buttons, an open editor): the system's default printing leaves them out,
// so a printed list would show empty places where they sit.
#pragma once

#include <windows.h>

namespace ZelGui {

// The window's own parts as the default printing does them, then, for
// PRF_CHILDREN, every visible child at its place, the bottom one first.
LRESULT PrintWithChildren(HWND window, HDC dc, LPARAM flags);

}  // namespace ZelGui
