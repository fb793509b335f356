/*
 * Draws a push button in code with colours read from its XML element. Enabled painting picks one
 * mark from the pushed, hover and focus state, then outlines the button in frameColor and centres
 * the caption. Disabled painting fills a lightened grey box instead. m_tracking holds whether a
 * mouse-leave request is pending and supplies the hover state.
 */
#include "zelgui/controls/win/color_button.h"

#include "zelgui/controls/color_button_look.h"
#include "zelgui/controls/win/window_text.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/paint_messages.h"

namespace ZelGui {
namespace {

constexpr size_t kMaxCaptionLength = 259;
constexpr int kDisabledLightenPercent = 80;

// A fresh brush is made per call and released with its ScopedGdiObject; FrameRect draws a
// one-pixel border.
void OutlineRect(HDC dc, const RECT& rect, COLORREF color) {
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(color));
    FrameRect(dc, &rect, brush.Get());
}

// Two pixels wide, just inside rect.
void DrawInnerFrame(HDC dc, RECT rect, COLORREF color) {
    OutlineRect(dc, rect, color);
    // The second outline sits one pixel inside the first; for example, {1,1,79,23} is followed by
    // {2,2,78,22}.
    InflateRect(&rect, -1, -1);
    OutlineRect(dc, rect, color);
}

}  // namespace

void CZelGuiColorButton::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    m_colors = ReadColorButtonAttrs(reader);
}

void CZelGuiColorButton::DoPaint(HDC dc) {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    if (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_DISABLED) {
        DrawDisabled(dc, client);
    } else {
        DrawEnabled(dc, client);
    }
}

void CZelGuiColorButton::DrawDisabled(HDC dc, const RECT& client) const {
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    {
        ScopedDcState state(dc);
        ScopedGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, grey));
        ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(LightenColor(grey, kDisabledLightenPercent)));
        SelectObject(dc, pen.Get());
        SelectObject(dc, brush.Get());
        Rectangle(dc, client.left, client.top, client.right, client.bottom);
    }
    DrawCaption(dc, client, grey);
}

void CZelGuiColorButton::DrawEnabled(HDC dc, const RECT& client) const {
    ZelColorButtonState state;
    // BST_PUSHED comes from the system button, which tracks the press itself.
    state.pushed = (::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    state.tracking = m_tracking;
    state.focused = GetFocus() == m_hWnd;
    RECT inner = client;
    // inner starts one pixel inside client, so the frames sit inside the outer outline. The pushed
    // focus rectangle moves in one more pixel: client {0,0,80,24} gives {2,2,78,22}.
    InflateRect(&inner, -1, -1);
    switch (ColorButtonMarkOf(state)) {
        case ZelColorButtonMark::kPushedFocusRect:
            InflateRect(&inner, -1, -1);
            DrawFocusRect(dc, &inner);
            break;
        case ZelColorButtonMark::kHotFrame:
            DrawInnerFrame(dc, inner, m_colors.hotColor);
            break;
        case ZelColorButtonMark::kFocusFrame:
            DrawInnerFrame(dc, inner, m_colors.focusColor);
            break;
        case ZelColorButtonMark::kNone:
            break;
    }
    OutlineRect(dc, client, m_colors.frameColor);
    DrawCaption(dc, client, m_colors.textColor);
}

void CZelGuiColorButton::DrawCaption(HDC dc, const RECT& client, COLORREF color) const {
    const std::wstring caption = WindowText(m_hWnd, kMaxCaptionLength);
    ScopedDcState state(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    RECT text = client;
    // DT_VCENTER only centres vertically together with DT_SINGLELINE.
    DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

LRESULT CZelGuiColorButton::DefaultProcessing(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(m_previousProc, hWnd, message, wParam, lParam);
}

BOOL CZelGuiColorButton::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                              LRESULT& result) {
    result = 0;
    if (AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); })) return TRUE;
    switch (message) {
        case WM_CREATE:
            // Adds BS_OWNERDRAW to the creation style, then returns FALSE so WM_CREATE still
            // reaches the default procedure.
            SetWindowLongW(hWnd, GWL_STYLE, reinterpret_cast<const CREATESTRUCTW*>(lParam)->style | BS_OWNERDRAW);
            return FALSE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
        case WM_SETTEXT:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // Each of these can change focus, enabled state, caption or pushed state. The default
            // procedure runs first and the whole button is then invalidated without erasing.
            result = DefaultProcessing(hWnd, message, wParam, lParam);
            InvalidateRect(hWnd, nullptr, FALSE);
            return TRUE;
        case WM_MOUSEMOVE:
            result = DefaultProcessing(hWnd, message, wParam, lParam);
            // Only the first move after entering requests a WM_MOUSELEAVE and marks the button
            // hot, so moves that follow request nothing more.
            if (!m_tracking) {
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hWnd, 0};
                TrackMouseEvent(&track);
                m_tracking = true;
                InvalidateRect(hWnd, nullptr, FALSE);
            }
            return TRUE;
        case WM_MOUSELEAVE:
            result = DefaultProcessing(hWnd, message, wParam, lParam);
            if (m_tracking) {
                // Clearing m_tracking after the leave lets the next move request leave tracking
                // again.
                m_tracking = false;
                InvalidateRect(hWnd, nullptr, FALSE);
            }
            return TRUE;
        case WM_ERASEBKGND:
            result = 1;
            return TRUE;
        case WM_GETDLGCODE:
            result = GetFocus() == hWnd ? DLGC_DEFPUSHBUTTON : DLGC_BUTTON;
            return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
