// A copy of what the parent shows under a child window, for controls that
// paint transparent over their parent. The caller owns the returned bitmap;
// a failed copy gives a null or blank bitmap.
#pragma once

#include <windows.h>

namespace ZelGui {

// The parent's pixels under child, in a new bitmap of the child's client size.
HBITMAP SnapshotParentUnder(HWND child);

// Copies bitmap to (0, 0) of dc, width x height.
void BlitBitmap(HDC dc, HBITMAP bitmap, int width, int height);

}  // namespace ZelGui
