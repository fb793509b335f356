// The caption's mouse handling: hit testing, hover, press, release, double click.
#include <windowsx.h>

#include <algorithm>

#include "zelgui/caption/caption_geometry.h"
#include "zelgui/caption/caption_hit_test.h"
#include "zelgui/caption/win/caption_frame.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {

namespace {

// Horizontal offset of the system menu from the window's left edge; the menu opens at the bottom
// of the caption.
constexpr int kSystemMenuLeftInset = 6;

// Non-client mouse messages carry screen coordinates; the caption works in window ones.
POINT WindowPointOf(HWND hWnd, LPARAM lParam) {
    RECT window;
    ::GetWindowRect(hWnd, &window);
    // A window at (100, 50) and a screen point at (110, 60) give (10, 10); GET_X_LPARAM keeps the
    // sign for screens left of the primary one.
    return {GET_X_LPARAM(lParam) - window.left, GET_Y_LPARAM(lParam) - window.top};
}

void PostSysCommand(HWND hWnd, WPARAM command, LPARAM position = 0) {
    ::PostMessageW(hWnd, WM_SYSCOMMAND, command, position);
}

void AskForMouseLeave(HWND hWnd) {
    // TME_NONCLIENT asks for WM_NCMOUSELEAVE, which the system sends once per request;
    // OnNcMouseMove asks again each time a hot button appears.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE | TME_NONCLIENT, hWnd, 0};
    ::TrackMouseEvent(&track);
}

}  // namespace

// Returns FALSE when CaptionHitTest finds nothing, which leaves the hit code to default
// processing.
BOOL CZelGuiCaptionFrame::OnNcHitTest(HWND hWnd, LPARAM lParam, LRESULT& result) const {
    const POINT point = WindowPointOf(hWnd, lParam);
    std::vector<CaptionHitTarget> targets;
    for (const auto& button : m_buttons) targets.push_back({ToZelRect(button->m_rect), button->m_info.hitCode});
    const std::optional<int> hit = CaptionHitTest(targets, ToZelRect(m_iconRect), point.x, point.y);
    if (!hit) return FALSE;
    result = *hit;
    return TRUE;
}

void CZelGuiCaptionFrame::SetButtonState(HWND hWnd, CZelGuiCaptionButtonBase& button, int state) const {
    button.m_state = state;
    // Because the DC is clipped to the button, the full non-client painting changes only that
    // button's pixels.
    HDC dc = ::GetWindowDC(hWnd);
    ::IntersectClipRect(dc, button.m_rect.left, button.m_rect.top, button.m_rect.right, button.m_rect.bottom);
    PaintNonClient(hWnd, dc);  // the band under the button first: images blend
    ::ReleaseDC(hWnd, dc);
}

LRESULT CZelGuiCaptionFrame::OnNcMouseMove(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ::DefWindowProcW(hWnd, WM_NCMOUSEMOVE, wParam, lParam);
    // Every move resets the old hot button and then finds the current one again, so moving within
    // a button repaints it twice.
    const bool hadHotButton = m_hot != nullptr;
    if (m_hot) SetButtonState(hWnd, *m_hot, kCaptionButtonNormal);
    m_hot = nullptr;
    const POINT point = WindowPointOf(hWnd, lParam);
    for (const auto& button : m_buttons) {
        if (!button->Holds(point)) continue;
        m_hot = button.get();
        SetButtonState(hWnd, *m_hot, kCaptionButtonHovered);
        ::SetCursor(m_handCursor);
    }
    // Leave tracking is requested only when the pointer reaches a button while no button was hot
    // before.
    if (!hadHotButton && m_hot) AskForMouseLeave(hWnd);
    return result;
}

void CZelGuiCaptionFrame::OnNcMouseLeave(HWND hWnd) {
    if (m_hot) SetButtonState(hWnd, *m_hot, kCaptionButtonNormal);
    m_hot = nullptr;
}

void CZelGuiCaptionFrame::OnNcLButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    m_pressed = nullptr;
    const POINT point = WindowPointOf(hWnd, lParam);
    for (const auto& button : m_buttons) {
        if (!button->Holds(point)) continue;
        m_pressed = button.get();
        SetButtonState(hWnd, *m_pressed, kCaptionButtonPressed);
        ::SetCursor(m_handCursor);
    }
    // TrackPopupMenu runs its own message loop, so the code below runs only after the menu closes.
    if (::PtInRect(&m_iconRect, point)) ShowSystemMenu(hWnd);
    // The system's move loop drags the window; a maximised window stays put.
    if (!m_pressed && wParam == kHitCaption && !m_maximized)
        ::DefWindowProcW(hWnd, WM_NCLBUTTONDOWN, wParam, lParam);
}

void CZelGuiCaptionFrame::ShowSystemMenu(HWND hWnd) const {
    RECT window;
    ::GetWindowRect(hWnd, &window);
    POINT at = {window.left + kSystemMenuLeftInset, window.top + kCaptionHeight};
    // When the point lies on no monitor, x is clamped into the nearest monitor's width; y is left
    // as it is.
    if (!::MonitorFromPoint(at, MONITOR_DEFAULTTONULL)) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor);
        at.x = std::clamp(at.x, monitor.rcMonitor.left, monitor.rcMonitor.right - 1);
    }
    const UINT command = ::TrackPopupMenu(::GetSystemMenu(hWnd, FALSE), TPM_RETURNCMD | TPM_LEFTBUTTON, at.x, at.y,
                                          0, hWnd, nullptr);
    // With TPM_RETURNCMD the chosen command comes back instead of being sent; 0 means nothing was
    // chosen.
    if (command) PostSysCommand(hWnd, command, MAKELPARAM(window.left, window.top));
}

BOOL CZelGuiCaptionFrame::OnNcLButtonUp(HWND hWnd, LPARAM lParam) {
    const POINT point = WindowPointOf(hWnd, lParam);
    CZelGuiCaptionButtonBase* released = nullptr;
    for (const auto& button : m_buttons) {
        if (!button->Holds(point)) continue;
        SetButtonState(hWnd, *button, kCaptionButtonNormal);
        released = button.get();
    }
    // Acts only when the release lands on the button the press started on; otherwise the message
    // counts as handled and nothing is posted.
    const BOOL handled = released && released == m_pressed ? ActOnRelease(hWnd, *released) : TRUE;
    m_pressed = nullptr;
    return handled;
}

BOOL CZelGuiCaptionFrame::ActOnRelease(HWND hWnd, const CZelGuiCaptionButtonBase& released) {
    switch (released.m_info.hitCode) {
    case kHitMinimize:
        PostSysCommand(hWnd, kSysCommandMinimize);
        return TRUE;
    case kHitMaximize:
        ToggleMaximize(hWnd);
        return TRUE;
    case kHitClose:
        PostSysCommand(hWnd, kSysCommandClose);
        return TRUE;
    default:
        break;
    }
    // Text buttons act through the hot button, not the released one, so without a move over the
    // button before the release nothing is posted.
    if (!m_hot) return TRUE;
    // A hot button with kHitNone posts its own system command; any other button posts WM_COMMAND
    // with its hit code, an ItemId such as 1000, as the id.
    if (m_hot->m_info.hitCode == kHitNone) {
        PostSysCommand(hWnd, m_hot->m_info.command);
        return TRUE;
    }
    ::PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(m_hot->m_info.hitCode, 0), reinterpret_cast<LPARAM>(hWnd));
    return FALSE;  // default processing runs too
}

void CZelGuiCaptionFrame::OnNcLButtonDblClk(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    const POINT point = WindowPointOf(hWnd, lParam);
    const LONG_PTR style = ::GetWindowLongPtrW(hWnd, GWL_STYLE);
    // The icon is checked before the caption, so a double click on it closes the window; a double
    // click on the caption toggles only when the style has WS_MAXIMIZEBOX.
    if (::PtInRect(&m_iconRect, point)) {
        PostSysCommand(hWnd, kSysCommandClose);
    } else if (wParam == kHitCaption && (style & WS_MAXIMIZEBOX)) {
        ToggleMaximize(hWnd);
    }
}

}  // namespace ZelGui
