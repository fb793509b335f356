/*
 * Draws a window's children into a device context for a window picture. Each visible child is
 * drawn at its offset within the parent and clipped to its client area, and then its own children
 * are drawn the same way. SaveDC/RestoreDC keep one child's offset and clip from reaching its
 * siblings.
 */
#include "zelgui/wnd/win/print_children.h"

#include <vector>

namespace ZelGui {
namespace {

constexpr LPARAM kChildPrintFlags = PRF_ERASEBKGND | PRF_CLIENT;

void PrintChild(HWND parent, HWND child, HDC dc) {
    POINT origin = {0, 0};
    ::MapWindowPoints(child, parent, &origin, 1);
    RECT client;
    ::GetClientRect(child, &client);
    const int saved = ::SaveDC(dc);
    ::OffsetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    // A child painting its parent's background under itself would otherwise cover its siblings.
    ::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    ::SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), kChildPrintFlags);
    PrintChildWindows(child, dc);
    ::RestoreDC(dc, saved);
}

}  // namespace

void PrintChildWindows(HWND parent, HDC dc) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    // GetWindow lists children from the top of the z-order down. Walking the list backwards lets
    // higher siblings paint over lower ones.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (::IsWindowVisible(*child)) PrintChild(parent, *child, dc);
    }
}

}  // namespace ZelGui
