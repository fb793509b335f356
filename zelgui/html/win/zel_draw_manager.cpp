#include "zelgui/html/win/zel_draw_manager.h"

namespace ZelGui {

// The background colour of the DC is restored: text drawing reads it later.
void CZelDrawManager::FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    const COLORREF previous = ::SetBkColor(dc, color);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(dc, previous);
}

}  // namespace ZelGui
