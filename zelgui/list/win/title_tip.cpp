/*
 * Shows a cell's full text in a topmost popup laid over the cell. Show creates the popup on first
 * use, stores the text, font and colours, and then places it at the cell's top-left. The popup is
 * as tall as the cell and as wide as the text plus padding, and it appears without taking
 * activation. Paint draws only from that stored state. Mouse activation is refused and hit-testing
 * is transparent, so the owner keeps focus and clicks.
 */
#include "zelgui/list/win/title_tip.h"

#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/list/report_layout.h"

namespace ZelGui {
namespace {

// DT_NOPREFIX draws '&' literally instead of as an underline marker.
constexpr UINT kTipTextFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX;

int TextWidth(HWND window, HFONT font, const std::wstring& text) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return extent.cx;
}

}  // namespace

void CTitleTip::Show(HWND owner, const RECT& cell, const std::wstring& text, HFONT font, COLORREF background,
                     COLORREF border, COLORREF textColor) {
    // If creation fails, nothing is stored or shown.
    if (!IsWindow() && !Create(owner, RECT{}, L"", WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) return;
    m_text = text;
    m_font = font;
    m_background = background;
    m_border = border;
    m_textColor = textColor;
    // The width is the text plus padding on both sides, plus 2 for the border's two pixels. With a
    // padding of 4, an 80-pixel text gives 90.
    const int width = TextWidth(m_hWnd, font, text) + 2 * kCellTextPadding + 2;
    SetWindowPos(m_hWnd, HWND_TOPMOST, cell.left, cell.top, width, cell.bottom - cell.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Repaints even when the position and size are unchanged, so new text always shows.
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CTitleTip::Hide() {
    if (IsWindow()) ShowWindow(m_hWnd, SW_HIDE);
}

void CTitleTip::Paint(HWND hWnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    ScopedGdiObject<HBRUSH> background(CreateSolidBrush(m_background));
    ScopedGdiObject<HBRUSH> border(CreateSolidBrush(m_border));
    FillRect(dc, &client, background.Get());
    FrameRect(dc, &client, border.Get());
    const HGDIOBJ previous = SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_textColor);
    RECT text = client;
    // The inset matches the padding added to the width in Show.
    InflateRect(&text, -kCellTextPadding, 0);
    DrawTextW(dc, m_text.c_str(), -1, &text, kTipTextFormat);
    SelectObject(dc, previous);
    EndPaint(hWnd, &paint);
}

BOOL CTitleTip::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_PAINT:
            Paint(hWnd);
            return TRUE;
        case WM_MOUSEACTIVATE:
            // Clicking the tip never takes activation away from the owner.
            result = MA_NOACTIVATE;
            return TRUE;
        case WM_NCHITTEST:
            // Clicks fall through to the cell underneath.
            result = HTTRANSPARENT;
            return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
