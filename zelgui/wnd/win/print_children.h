// Window pictures (WM_PRINT) with child windows: the system's default
// printing does not place a window's children, so a picture would show empty
// places where they sit. Shared by the caption frame and the list controls.
#pragma once

#include <windows.h>

namespace ZelGui {

// Every visible child of |parent| at its place, the bottom of the z-order
// first, each clipped to its own client area, and their children likewise.
void PrintChildWindows(HWND parent, HDC dc);

}  // namespace ZelGui
