// DrawImagePart: copies part of an image (the caller keeps owning it) at its
// own size, blended when it is a 32-bit image with per-pixel alpha, keyed
// when it has a transparent colour, else plainly. An empty image draws nothing.
#pragma once

#include <windows.h>

namespace ZelGui {

// A width or height of 0 means the image's; the part copied is
// (width - sourceLeft) x (height - sourceTop) from (sourceLeft, sourceTop).
// Alpha is blended as stored (straight), the way the skin's images expect.
void DrawImagePart(HDC dc, HBITMAP image, int x, int y, int width, int height, int sourceLeft, int sourceTop,
                   COLORREF transparentColor = CLR_INVALID);

// {0, 0} for a null or foreign handle.
SIZE BitmapSize(HBITMAP image);

}  // namespace ZelGui
