/*
 * This implements the swatch. BkColor from the layout replaces the default colour only when
 * GetColorAttr finds it. Every paint fills the whole client with a solid brush, which is deleted
 * when its scoped holder goes.
 */
#include "zelgui/controls/win/swatch.h"

#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/paint_messages.h"

namespace ZelGui {

void CZelGuiSwatch::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    ZelDword color = m_color;
    // A missing or unread attribute leaves the button-face default in place.
    if (GetColorAttr(reader, L"BkColor", color)) m_color = color;
}

void CZelGuiSwatch::DoPaint(HDC dc) {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    ScopedGdiObject<HBRUSH> brush(::CreateSolidBrush(m_color));
    ::FillRect(dc, &client, brush.Get());
}

BOOL CZelGuiSwatch::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    result = 0;
    // Only the paint messages are answered; everything else is reported as unhandled.
    return AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); }) ? TRUE : FALSE;
}

}  // namespace ZelGui
