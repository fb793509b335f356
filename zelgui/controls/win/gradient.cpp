/*
 * Fills the gradient's bands into an off-screen bitmap the size of the rectangle, then copies that
 * bitmap onto the target with a single BitBlt.
 */
#include "zelgui/controls/win/gradient.h"

#include "zelgui/controls/gradient_bands.h"

namespace ZelGui {

void CZelGuiGradient::Draw(HDC dc, const RECT& rect) const {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // An empty or inverted rectangle returns without touching the target DC.
    if (width <= 0 || height <= 0) return;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    // If either object fails to be made, the one that was made is freed and nothing is drawn.
    if (!memory || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (memory) DeleteDC(memory);
        return;
    }
    HGDIOBJ previous = SelectObject(memory, bitmap);
    for (const GradientBand& band : GradientBandsFor(height, m_start, m_end)) {
        // Bands with no height are skipped, so no empty rectangle is filled.
        if (band.bottom == band.top) continue;
        const RECT row = {0, band.top, width, band.bottom};
        HBRUSH brush = CreateSolidBrush(band.color);
        FillRect(memory, &row, brush);
        DeleteObject(brush);
    }
    BitBlt(dc, rect.left, rect.top, width, height, memory, 0, 0, SRCCOPY);
    // The bitmap is deselected first, because GDI will not delete a bitmap that is still selected
    // into a DC.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace ZelGui
