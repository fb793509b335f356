// The caption dialog printed into a device context (PrintWindow, WM_PRINT).
// A deliberate addition to the caption map: the system's default printing
// neither knows this frame nor places the client area and the children.
#include <vector>

#include "zelgui/caption/caption_geometry.h"
#include "zelgui/caption/win/caption_frame.h"
#include "zelgui/directui/win/scoped_gdi.h"

namespace ZelGui {

namespace {

constexpr LPARAM kChildPrintFlags = PRF_ERASEBKGND | PRF_CLIENT;

POINT ClientOriginIn(HWND window, HWND parent) {
    POINT origin = {0, 0};
    ::MapWindowPoints(window, parent, &origin, 1);
    return origin;
}

// Bottom of the z-order first, so windows on top are printed last; each at its client origin.
void PrintChildWindows(HWND parent, HDC dc) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!::IsWindowVisible(*child)) continue;
        const POINT origin = ClientOriginIn(*child, parent);
        const ScopedDcState state(dc);
        RECT client;
        ::GetClientRect(*child, &client);
        ::OffsetViewportOrgEx(dc, origin.x, origin.y, nullptr);
        // A child painting its parent's background under itself would otherwise cover its siblings.
        ::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        ::SendMessageW(*child, WM_PRINT, reinterpret_cast<WPARAM>(dc), kChildPrintFlags);
        PrintChildWindows(*child, dc);
    }
}

}  // namespace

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
