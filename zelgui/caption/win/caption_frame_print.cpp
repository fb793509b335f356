// The caption dialog printed into a device context (PrintWindow, WM_PRINT).
// A deliberate addition to the caption map: the system's default printing
// neither knows this frame nor places the client area and the children.
#include "zelgui/caption/caption_geometry.h"
#include "zelgui/caption/win/caption_frame.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/print_children.h"

namespace ZelGui {

void CZelGuiCaptionFrame::Print(HWND hWnd, HDC dc, LPARAM flags, const CZelGuiDlgChildList& children) const {
    if (flags & PRF_NONCLIENT) PaintNonClient(hWnd, dc);
    const ScopedDcState state(dc);
    RECT client;
    ::GetClientRect(hWnd, &client);
    ::OffsetViewportOrgEx(dc, kFrameThickness, kCaptionHeight, nullptr);
    // What the window's own painting gets from its client device context.
    ::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    if (flags & PRF_ERASEBKGND) ::SendMessageW(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (flags & PRF_CLIENT) children.PaintDirectUI(dc);
    if (flags & PRF_CHILDREN) PrintChildWindows(hWnd, dc);
}

}  // namespace ZelGui
