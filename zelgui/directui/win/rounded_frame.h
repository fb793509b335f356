// The rounded-frame shape drawn: a one-pixel frame in a colour around the
// union of a rounded and a square rectangle (see rounded_frame_layout.h).
// Shared by the frame and rect elements and the caption border; GDI failures draw nothing.
#pragma once

#include <windows.h>

namespace ZelGui {

void FrameRoundedShape(const RECT& rect, HDC dc, COLORREF color, int cornerSize, int direction);

}  // namespace ZelGui
