/*
 * Draws a straight line for an element. Draw makes a fresh pen from the loaded colour, style and
 * width on each paint and strokes from the rectangle's top-left corner to its bottom-right corner.
 */
#include "zelgui/directui/win/direct_line.h"

#include "zelgui/directui/win/scoped_gdi.h"

namespace ZelGui {

CZelGuiDirectLine::CZelGuiDirectLine(std::wstring name, const RECT& rect, DirectLineSettings settings)
    : CZelGuiDirectUIBase(std::move(name), rect), m_settings(settings) {}

int CZelGuiDirectLine::LoadFromXml(CZelGuiXmlWin& reader) {
    CZelGuiDirectUIBase::LoadFromXml(reader);
    GetColorAttr(reader, L"LineColor", m_settings.lineColor);
    reader.GetIntAttr(L"PenStyle", m_settings.penStyle);
    reader.GetIntAttr(L"PenWidth", m_settings.penWidth);
    return 1;
}

void CZelGuiDirectLine::Draw(HDC dc) {
    const ScopedGdiObject<HPEN> pen(CreatePen(m_settings.penStyle, m_settings.penWidth, m_settings.lineColor));
    if (!pen.Get()) return;
    // Declared after the pen, so its destructor runs first and the context is restored before the
    // pen is released.
    const ScopedDcState restore(dc);
    SelectObject(dc, pen.Get());
    MoveToEx(dc, m_rect.left, m_rect.top, nullptr);
    // GDI leaves the end point unpainted: a line from x 10 to x 50 inks x 10 to 49.
    LineTo(dc, m_rect.right, m_rect.bottom);
}

}  // namespace ZelGui
