// CZelDrawManager: the fill primitives the HTML drawing uses, over a device
// context it borrows (never owns). Only the solid fill is drawn: the other
// background effects are not used by this program's texts. GDI failures draw nothing.
#pragma once

#include <windows.h>

namespace ZelGui {

class CZelDrawManager {
public:
    static void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
};

}  // namespace ZelGui
