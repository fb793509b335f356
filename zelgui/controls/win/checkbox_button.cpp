/*
 * Draws a check box in code on top of a system button. The glyph comes from CheckGlyphOf, given
 * the client rect, enable state and check state, and the caption is drawn beside it in black.
 * Input goes to the previous window procedure first and the parent then repaints, so check state
 * and notifications stay the system button's.
 */
#include "zelgui/controls/win/checkbox_button.h"

#include "zelgui/controls/check_glyph.h"
#include "zelgui/controls/win/check_box.h"
#include "zelgui/controls/win/window_text.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/paint_messages.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

constexpr size_t kMaxCaptionLength = 259;

void DrawGlyph(HDC dc, const ZelCheckGlyph& glyph) {
    ScopedDcState state(dc);
    ScopedGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, glyph.penColor));
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(glyph.brushColor));
    SelectObject(dc, pen.Get());
    SelectObject(dc, brush.Get());
    Rectangle(dc, glyph.box.left, glyph.box.top, glyph.box.right, glyph.box.bottom);
    ScopedGdiObject<HBRUSH> tick(CreateSolidBrush(glyph.tickColor));
    for (const ZelTickColumn& column : glyph.tick) {
        // Each tick column is filled as a one-pixel-wide rectangle; FillRect excludes its right
        // and bottom edges.
        const RECT pixels{column.x, column.top, column.x + 1, column.bottom};
        FillRect(dc, &pixels, tick.Get());
    }
}

}  // namespace

void CZelGuiCheckboxButton::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent) {
    // The parent's font is taken so the caption matches it; the WM_GETFONT result goes straight in
    // as the WPARAM.
    SendMessage(WM_SETFONT, ::SendMessageW(parent, WM_GETFONT, 0, 0), TRUE);
    // Without the check style the system button keeps no check state.
    AddAutoStyle(m_hWnd, BS_AUTOCHECKBOX);
}

void CZelGuiCheckboxButton::DoPaint(HDC dc) {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // Any non-zero state counts as ticked, BST_INDETERMINATE included.
    const bool checked = SendMessage(BM_GETCHECK) != 0;
    DrawGlyph(dc, CheckGlyphOf(ToZelRect(client), IsWindowEnabled(m_hWnd) != FALSE, checked));
    DrawCaption(dc, client);
}

void CZelGuiCheckboxButton::DrawCaption(HDC dc, const RECT& client) const {
    const std::wstring caption = WindowText(m_hWnd, kMaxCaptionLength);
    // An empty caption returns before any DC state is saved or font selected.
    if (caption.empty()) return;
    ScopedDcState state(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    RECT text = ToRect(CheckCaptionRect(ToZelRect(client)));
    DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER);
}

BOOL CZelGuiCheckboxButton::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                 LRESULT& result) {
    result = 0;
    // Paint messages that AnswerPaintMessages takes are drawn by DoPaint and not passed on.
    if (AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); })) return TRUE;
    switch (message) {
        case WM_ERASEBKGND:
            // Reporting the background as erased without drawing leaves what the parent painted
            // under the control.
            result = 1;
            return TRUE;
        case WM_MOUSEMOVE:
            return TRUE;
        case WM_SETTEXT:
            // FALSE lets the text still reach the system button; the parent repaint clears the old
            // caption.
            InvalidateInParent();
            return FALSE;
        case WM_NCLBUTTONDBLCLK:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // The system button handles the input first so its check state changes, and the
            // repaint then shows the new state.
            result = CallWindowProcW(m_previousProc, hWnd, message, wParam, lParam);
            InvalidateInParent();
            return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
