// CDropArrows: two small arrows, one above and one below the header, that
// mark where a dragged column will drop. The list owns it; the popup is
// shaped to the arrows so nothing else of the list is covered.
#pragma once

#include <windows.h>

#include "zelgui/wnd/win/wnd_impl.h"

namespace ZelGui {

constexpr int kDropArrowSize = 8;

class CDropArrows : public CZelGuiWndImpl<CDropArrows> {
public:
    // x and the header's top and bottom are in screen coordinates.
    void Show(HWND owner, int x, int headerTop, int headerBottom, COLORREF color);
    void Hide();
    bool IsShown() const { return IsWindow() && IsWindowVisible(m_hWnd); }

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    COLORREF m_color = 0;
};

}  // namespace ZelGui
