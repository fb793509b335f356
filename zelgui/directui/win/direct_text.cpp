/*
 * Draws an element's text through DrawTextWrapped. LoadFromXml adds the caption, a font looked up
 * by name in the global resources, the text colour and the DrawText format flags to the base
 * attributes.
 */
#include "zelgui/directui/win/direct_text.h"

#include "zelgui/directui/win/draw_text_wrapped.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

CZelGuiDirectText::CZelGuiDirectText(std::wstring name, const RECT& rect, DirectTextSettings settings)
    : CZelGuiDirectUIBase(std::move(name), rect), m_settings(std::move(settings)) {}

int CZelGuiDirectText::LoadFromXml(CZelGuiXmlWin& reader) {
    CZelGuiDirectUIBase::LoadFromXml(reader);
    reader.GetStringAttr(L"Caption", m_settings.text);
    std::wstring fontName;
    reader.GetStringAttr(L"Font", fontName);
    m_settings.font = CZelGuiGlobalRes::Instance().GetFont(fontName);
    GetColorAttr(reader, L"TextColor", m_settings.textColor);
    // The flags go straight to the text drawing: 0x20 (DT_SINGLELINE) keeps the text on one line
    // instead of wrapping it.
    reader.GetDwordAttr(L"TextFlags", m_settings.textFormat);
    return 1;
}

void CZelGuiDirectText::Draw(HDC dc) {
    DrawTextWrapped(m_rect, dc, m_settings.text, m_settings.textColor, m_settings.font, m_settings.textFormat);
}

}  // namespace ZelGui
