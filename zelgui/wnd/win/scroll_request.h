// What a scroll-bar request (WM_HSCROLL/WM_VSCROLL) asks of a scrolling
// control: the position it wants, before the control clamps it. Requests
// that move nothing give the current position back.
#pragma once

#include <windows.h>

namespace ZelGui {

struct ZelScrollSteps {
    int line;  // an arrow click
    int page;  // a click beside the thumb
    int end;   // where SB_BOTTOM (SB_RIGHT) goes; the control clamps it
};

// bar is SB_HORZ or SB_VERT of window: the dragged thumb is read from it.
int ScrollRequestTarget(HWND window, int bar, int request, int position, const ZelScrollSteps& steps);

}  // namespace ZelGui
