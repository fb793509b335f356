// Centring a window: over its owner when the owner is visible and not
// minimised, else over the nearest monitor's work area; a child window over
// its parent's client area. Does nothing for a missing window.
#pragma once

#include <windows.h>

namespace ZelGui {

// Where a window of the given size goes, centred in area.
POINT CenteredOrigin(const RECT& area, int width, int height);

void CenterWindow(HWND hWnd);

}  // namespace ZelGui
