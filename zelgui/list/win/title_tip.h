// CTitleTip: a small framed popup that shows a cut-off cell's whole text over
// the cell. The list owns it and moves it from cell to cell; it never takes
// the focus. Showing before the window can be made does nothing.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/wnd/win/wnd_impl.h"

namespace ZelGui {

class CTitleTip : public CZelGuiWndImpl<CTitleTip> {
public:
    // cell is in screen coordinates; the tip grows to the right to fit the text.
    void Show(HWND owner, const RECT& cell, const std::wstring& text, HFONT font, COLORREF background, COLORREF border,
              COLORREF textColor);
    void Hide();
    bool IsShown() const { return IsWindow() && IsWindowVisible(m_hWnd); }
    const std::wstring& Text() const { return m_text; }

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Paint(HWND hWnd);

    std::wstring m_text;
    HFONT m_font = nullptr;
    COLORREF m_background = 0;
    COLORREF m_border = 0;
    COLORREF m_textColor = 0;
};

}  // namespace ZelGui
