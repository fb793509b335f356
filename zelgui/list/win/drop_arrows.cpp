/*
 * Shows the column drop marker as a top-most popup that never takes activation. The popup's window
 * region holds just the two triangles, and its background is painted in the chosen colour, so only
 * the arrows appear. Show creates the window the first time it is called and, on each call,
 * reshapes and moves it to the new drop line.
 */
#include "zelgui/list/win/drop_arrows.h"

#include "zelgui/directui/win/scoped_gdi.h"

namespace ZelGui {
namespace {

// Odd width, so the tip at kDropArrowSize sits exactly in the middle: 17 pixels for a size of 8.
constexpr int kArrowWidth = 2 * kDropArrowSize + 1;

// A down arrow at the top and an up arrow at the bottom, tips on the drop line.
HRGN ArrowsRegion(int height) {
    // Coordinates are in the popup's own client space. The top triangle's tip and the bottom
    // triangle's tip both lie at x = kDropArrowSize, kDropArrowSize from each end.
    const POINT down[] = {{0, 0}, {kArrowWidth, 0}, {kDropArrowSize, kDropArrowSize}};
    const POINT up[] = {{kDropArrowSize, height - kDropArrowSize}, {kArrowWidth, height}, {0, height}};
    HRGN arrows = CreatePolygonRgn(down, 3, WINDING);
    HRGN lower = CreatePolygonRgn(up, 3, WINDING);
    // The union is written into arrows, so only the lower region is no longer needed and is
    // deleted here.
    CombineRgn(arrows, arrows, lower, RGN_OR);
    DeleteObject(lower);
    return arrows;
}

}  // namespace

void CDropArrows::Show(HWND owner, int x, int headerTop, int headerBottom, COLORREF color) {
    // The window is created on first use. If creation fails, Show does nothing.
    if (!IsWindow() && !Create(owner, RECT{}, L"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) return;
    m_color = color;
    // The popup reaches one arrow size above and below the header. A header 24 high gives a popup
    // 40 high.
    const int height = headerBottom - headerTop + 2 * kDropArrowSize;
    // Once SetWindowRgn succeeds, the system owns the region, so the handle is not deleted here.
    SetWindowRgn(m_hWnd, ArrowsRegion(height), FALSE);
    // Shifting left by the arrow size centres the tips on x. SWP_NOACTIVATE keeps focus and
    // capture with the list during a drag.
    SetWindowPos(m_hWnd, HWND_TOPMOST, x - kDropArrowSize, headerTop - kDropArrowSize, kArrowWidth, height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Erasing on invalidation sends WM_ERASEBKGND, which fills the arrows with the colour just
    // set.
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CDropArrows::Hide() {
    if (IsWindow()) ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDropArrows::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(hWnd, &client);
            // The whole client is filled, but the window region clips the fill to the two
            // triangles.
            ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(m_color));
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush.Get());
            result = 1;
            return TRUE;
        }
        case WM_MOUSEACTIVATE:
            // A click on the arrows does not activate the popup, so the list keeps focus.
            result = MA_NOACTIVATE;
            return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
