/*
 * Frames an element's rectangle with a one-pixel rounded outline. LoadFromXml adds the line
 * colour, corner size and corner direction to the base attributes, and Draw passes them unchanged
 * to FrameRoundedShape on each paint.
 */
#include "zelgui/directui/win/direct_frame.h"

#include "zelgui/directui/win/rounded_frame.h"

namespace ZelGui {

CZelGuiDirectFrame::CZelGuiDirectFrame(std::wstring name, const RECT& rect, DirectFrameSettings settings)
    : CZelGuiDirectUIBase(std::move(name), rect), m_settings(settings) {}

int CZelGuiDirectFrame::LoadFromXml(CZelGuiXmlWin& reader) {
    CZelGuiDirectUIBase::LoadFromXml(reader);
    GetColorAttr(reader, L"LineColor", m_settings.lineColor);
    reader.GetIntAttr(L"Round", m_settings.cornerSize);
    reader.GetIntAttr(L"RoundDirect", m_settings.cornerDirection);
    return 1;
}

void CZelGuiDirectFrame::Draw(HDC dc) {
    FrameRoundedShape(m_rect, dc, m_settings.lineColor, m_settings.cornerSize, m_settings.cornerDirection);
}

}  // namespace ZelGui
