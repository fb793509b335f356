/*
 * Implements an owner-drawn tooltip popup. AddTool fills a map from window handles to their texts,
 * and the owner passes those windows' mouse messages to RelayEvent. A move that lands over a
 * listed window calls SetText, which measures the text, resizes the popup and restarts the show
 * timer. When that timer fires, the popup appears beside the cursor, and a fast watch timer hides
 * it as soon as the cursor moves. Create must be called first, because most methods return early
 * when there is no window.
 */
#include "zelgui/controls/win/tip.h"

#include <iterator>

#include "zelgui/controls/tip_size.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {
namespace {

// The coloured strip takes the left 15 pixels and the text starts one pixel to its right; the text
// sits 4 pixels below the top, and the popup appears 6 pixels right of and below the cursor.
constexpr int kStripWidth = 15;
constexpr int kTextTopMargin = 4;
constexpr int kCursorOffset = 6;

// A small arrow pointing to the strip's top-left corner, relative to it.
constexpr POINT kGlyph[] = {{2, 2}, {2, 8}, {3, 8}, {3, 2}, {8, 2}, {8, 3}, {4, 3}, {4, 6}, {7, 9},
                            {8, 9}, {5, 6}, {5, 5}, {8, 8}, {9, 8}, {5, 4}, {6, 4}, {9, 7}, {9, 8}};

// POINT has no equality operator, so the cursor positions are compared field by field.
bool SamePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

// The brush lives only for this one fill and is freed when the scoped object leaves the function.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
}

// Selects the shared font into a window DC so that the metrics match what Paint draws with.
// TipSizeFor gets the line height and a callback that measures each line's pixel width. The tests
// show the result is the widest line plus 22 wide and the line count times tmHeight plus 8 high.
TextExtent MeasureTip(HWND window, const std::wstring& text) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The lambda captures the DC by value and is used only during this call, before the DC is
    // released.
    const TextExtent size = TipSizeFor(text, metrics.tmHeight, [dc](const std::wstring& line) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
        return static_cast<int>(extent.cx);
    });
    // Puts the previous font back before ReleaseDC, so the window's DC is not returned still
    // holding the shared font.
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size;
}

}  // namespace

CZelGuiTip::~CZelGuiTip() {
    // The popup is destroyed only if it exists, so a tip whose Create failed destroys nothing.
    if (IsWindow()) DestroyWindow(m_hWnd);
}

HWND CZelGuiTip::Create() {
    // The popup starts with an empty rectangle because SetText sizes it later; without WS_VISIBLE
    // it stays hidden until shown. WS_EX_TOOLWINDOW keeps it off the taskbar and WS_EX_TOPMOST
    // keeps it above other windows.
    return CZelGuiWndImpl::Create(GetDesktopWindow(), RECT{}, L"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
}

// Adding the same window again replaces its text.
void CZelGuiTip::AddTool(HWND tool, const std::wstring& text) { m_tools[tool] = text; }

void CZelGuiTip::RelayEvent(const MSG& message) {
    // Any other message, such as a button release or the mouse wheel, is ignored, as the tests
    // check.
    switch (message.message) {
        case WM_MOUSEMOVE:
            OnMouseMove();
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Only the window goes: a pending show still comes once the mouse rests.
            if (IsWindow()) ShowWindow(m_hWnd, SW_HIDE);
            break;
        case WM_MOUSELEAVE:
            Hide();
            // A leave notice comes once per TrackMouseEvent request, so clearing the flag lets the
            // next move over a tool ask again.
            m_tracking = false;
            break;
    }
}

void CZelGuiTip::OnMouseMove() {
    POINT cursor{};
    GetCursorPos(&cursor);
    // Move messages at an unchanged cursor position stop here; otherwise SetText would restart the
    // show timer each time and the tip would never appear. After ShowAtCursor they also keep a
    // shown tip in place.
    if (SamePoint(cursor, m_lastPoint)) return;
    HWND under = WindowFromPoint(cursor);
    const auto tool = m_tools.find(under);
    // The cursor is over no window or an unlisted one, so the tip hides and any pending show is
    // cancelled.
    if (!under || tool == m_tools.end()) {
        Hide();
        return;
    }
    m_lastPoint = cursor;
    // SetText restarts the 500 ms show timer, so the tip appears only once the mouse has rested
    // that long.
    SetText(tool->second);
    if (m_tracking) return;
    // TME_LEAVE asks Windows to post WM_MOUSELEAVE to the window under the cursor, and the owner
    // must relay that message back here.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, under, 0};
    TrackMouseEvent(&track);
    m_tracking = true;
}

void CZelGuiTip::Hide() {
    if (!IsWindow()) return;
    ShowWindow(m_hWnd, SW_HIDE);
    // Killing the show timer cancels a show that has not yet appeared.
    KillTimer(m_hWnd, kTipShowTimer);
}

void CZelGuiTip::SetText(const std::wstring& text) {
    // The text is stored even without a window, but measuring, sizing and the timer all need one.
    m_text = text;
    if (!IsWindow()) return;
    const TextExtent size = MeasureTip(m_hWnd, m_text);
    // SWP_NOMOVE changes only the size; the position is set when the tip is shown.
    SetWindowPos(m_hWnd, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Erasing and repainting makes a visible tip show the new text at once.
    InvalidateRect(m_hWnd, nullptr, TRUE);
    // SetTimer with an ID that is already running replaces that timer, so each call restarts the
    // full 500 ms wait.
    SetTimer(m_hWnd, kTipShowTimer, kTipShowDelayMs, nullptr);
}

void CZelGuiTip::ShowAtCursor() {
    // The show timer is one-shot in effect: it is killed here, and the cursor position recorded
    // becomes the reference for the watch timer.
    KillTimer(m_hWnd, kTipShowTimer);
    GetCursorPos(&m_lastPoint);
    // SWP_NOSIZE keeps the size that SetText measured.
    SetWindowPos(m_hWnd, nullptr, m_lastPoint.x + kCursorOffset, m_lastPoint.y + kCursorOffset, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // SW_SHOWNA shows the popup without activating it, so focus stays where it was.
    ShowWindow(m_hWnd, SW_SHOWNA);
    SetTimer(m_hWnd, kTipWatchTimer, kTipWatchIntervalMs, nullptr);
}

void CZelGuiTip::HideWhenCursorMoved() {
    POINT cursor{};
    GetCursorPos(&cursor);
    // Any change of even one pixel hides the tip; the watch timer is stopped first so it does not
    // keep polling.
    if (SamePoint(cursor, m_lastPoint)) return;
    KillTimer(m_hWnd, kTipWatchTimer);
    Hide();
}

void CZelGuiTip::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // The whole client area is filled first, then the left strip is painted over it.
    FillSolid(dc, client, m_backgroundColor);
    RECT strip = client;
    strip.right = strip.left + kStripWidth;
    FillSolid(dc, strip, m_stripColor);

    // Declared before the saved state, so they are deselected before being deleted.
    ScopedGdiObject<HBRUSH> border(CreateSolidBrush(m_borderColor));
    ScopedGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, m_glyphColor));
    ScopedDcState state(dc);
    RECT textRect = client;
    // DT_WORDBREAK wraps the text at textRect's right edge, which is the client's right edge.
    textRect.left = strip.right + 1;
    textRect.top += kTextTopMargin;
    SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_textColor);
    DrawTextW(dc, m_text.c_str(), -1, &textRect, DT_WORDBREAK);

    // The border is drawn after the text, so it stays on top of any text that runs to the edge.
    FrameRect(dc, &client, border.Get());

    POINT glyph[std::size(kGlyph)];
    // The glyph points are moved by the strip's top-left corner; Polyline joins consecutive
    // points, so the 18 points make 17 segments.
    for (size_t i = 0; i < std::size(kGlyph); ++i) glyph[i] = {strip.left + kGlyph[i].x, strip.top + kGlyph[i].y};
    SelectObject(dc, pen.Get());
    Polyline(dc, glyph, static_cast<int>(std::size(glyph)));
}

BOOL CZelGuiTip::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Handled messages set result to 0 and return TRUE; any other message returns FALSE and goes
    // to default handling. WM_PAINT must pair BeginPaint with EndPaint to validate the area, or
    // the paint message would keep coming.
    if (message == WM_TIMER && wParam == kTipShowTimer) {
        ShowAtCursor();
    } else if (message == WM_TIMER && wParam == kTipWatchTimer) {
        HideWhenCursorMoved();
    } else if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hWnd, &paint);
        Paint(dc);
        EndPaint(hWnd, &paint);
    } else {
        return FALSE;
    }
    result = 0;
    return TRUE;
}

}  // namespace ZelGui
