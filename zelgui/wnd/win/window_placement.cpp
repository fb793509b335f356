/*
 * Centres a window inside the area CentringArea picks: a child's parent client area, else a
 * visible, non-minimised owner's window rectangle, else the work area of the nearest monitor.
 * CenteredOrigin then gives the top-left point, and only the position changes.
 */
#include "zelgui/wnd/win/window_placement.h"

namespace ZelGui {
namespace {

// The area to centre in, in the coordinates SetWindowPos expects for hWnd.
RECT CentringArea(HWND hWnd) {
    RECT area = {};
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) {
        ::GetClientRect(::GetParent(hWnd), &area);
        return area;
    }
    HWND owner = ::GetWindow(hWnd, GW_OWNER);
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
        ::GetWindowRect(owner, &area);
        return area;
    }
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

POINT CenteredOrigin(const RECT& area, int width, int height) {
    // Example: area (0,0)-(1000,800) and a 300 by 200 window give x = (1000 - 300) / 2 = 350 and y
    // = (800 - 200) / 2 = 300. A window larger than the area gets a negative offset.
    return POINT{area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
}

void CenterWindow(HWND hWnd) {
    if (!::IsWindow(hWnd)) return;
    RECT window;
    ::GetWindowRect(hWnd, &window);
    const POINT origin = CenteredOrigin(CentringArea(hWnd), window.right - window.left, window.bottom - window.top);
    ::SetWindowPos(hWnd, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ZelGui
