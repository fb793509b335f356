// CZelGuiGradient: fills a rectangle with the framework's vertical gradient
// (the caption without a banner, the shade button) through a memory bitmap,
// so the target sees one copy. Drawing failures leave the target as it was.
#pragma once

#include <windows.h>

namespace ZelGui {

class CZelGuiGradient {
public:
    CZelGuiGradient(COLORREF startColor, COLORREF endColor) : m_start(startColor), m_end(endColor) {}
    void Draw(HDC dc, const RECT& rect) const;

private:
    COLORREF m_start;
    COLORREF m_end;
};

}  // namespace ZelGui
