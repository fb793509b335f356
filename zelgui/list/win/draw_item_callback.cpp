/*
 * Measures and draws a strip item's text with the system's text call, in whatever font and colours
 * the caller's device context holds.
 */
#include "zelgui/list/win/draw_item_callback.h"

namespace ZelGui {

void CDrawItemCallBack::MeasureItem(HDC dc, RECT& rect, const std::wstring& text) {
    // DT_CALCRECT only computes the size and writes it back into rect. A length of -1 makes the
    // call measure up to the terminating null.
    DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT);
}

void CDrawItemCallBack::DrawItem(HDC dc, RECT& rect, const std::wstring& text) {
    DrawTextW(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

}  // namespace ZelGui
