/*
 * Frames the shape that RoundedFrameShapeOf computes. A rounded-rectangle region and a square
 * region are created and merged with RGN_OR, and the result is outlined one pixel wide with a
 * solid brush. The guards delete all three GDI objects on every return.
 */
#include "zelgui/directui/win/rounded_frame.h"

#include "zelgui/directui/rounded_frame_layout.h"
#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/directui/win/scoped_gdi.h"

namespace ZelGui {

void FrameRoundedShape(const RECT& rect, HDC dc, COLORREF color, int cornerSize, int direction) {
    const RoundedFrameShape shape = RoundedFrameShapeOf(ToZelRect(rect), cornerSize, direction);
    const ScopedGdiObject<HRGN> outline(CreateRoundRectRgn(shape.rounded.left, shape.rounded.top,
                                                           shape.rounded.right, shape.rounded.bottom,
                                                           shape.cornerSize, shape.cornerSize));
    const ScopedGdiObject<HRGN> square(
        CreateRectRgn(shape.square.left, shape.square.top, shape.square.right, shape.square.bottom));
    const ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(color));
    // If any creation failed, nothing is drawn, and the guards still free the objects that were
    // made.
    if (!outline.Get() || !square.Get() || !brush.Get()) return;
    CombineRgn(outline.Get(), outline.Get(), square.Get(), RGN_OR);
    FrameRgn(dc, outline.Get(), brush.Get(), 1, 1);
}

}  // namespace ZelGui
