/*
 * Draws a group frame. Draw selects the title font, measures the caption and lets LayoutGroupFrame
 * choose the outline box, whether that outline is rounded, and the title box. DrawOutline strokes
 * the outline first; DrawTitle then paints over it.
 */
#include "zelgui/directui/win/direct_rect.h"

#include "zelgui/directui/group_frame_layout.h"
#include "zelgui/directui/rounded_frame_layout.h"
#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/directui/win/rounded_frame.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

namespace {

// COLORREF keeps blue in its highest used byte, so 0x00FF0000 is pure blue and 0x00FFFFFF is
// white.
constexpr COLORREF kTitleBackground = 0x00FFFFFF;
constexpr COLORREF kTitleColor = 0x00FF0000;

// An empty caption measures 0 x 0 without calling GDI. Ascent is never filled, so it stays 0,
// which means unknown.
TextExtent MeasureCaption(HDC dc, const std::wstring& caption) {
    SIZE size{};
    if (!caption.empty()) GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &size);
    return {size.cx, size.cy};
}

}  // namespace

CZelGuiDirectRect::CZelGuiDirectRect(std::wstring name, const RECT& rect, DirectRectSettings settings)
    : CZelGuiDirectUIBase(std::move(name), rect), m_settings(std::move(settings)) {}

int CZelGuiDirectRect::LoadFromXml(CZelGuiXmlWin& reader) {
    CZelGuiDirectUIBase::LoadFromXml(reader);
    GetColorAttr(reader, L"LineColor", m_settings.lineColor);
    reader.GetStringAttr(L"Caption", m_settings.caption);
    reader.GetIntAttr(L"Round", m_settings.cornerFlag);
    // The title font is always the global Default, whatever the layout says, and this element does
    // not own it.
    m_settings.font = CZelGuiGlobalRes::Instance().GetFont();
    return 1;
}

void CZelGuiDirectRect::Draw(HDC dc) {
    const ScopedDcState restore(dc);
    // Selected before measuring, so the extent matches the font the title is drawn in. A null font
    // measures and draws with the current font.
    if (m_settings.font) SelectObject(dc, m_settings.font);
    const bool hasCaption = !m_settings.caption.empty();
    const GroupFrameLayout layout = LayoutGroupFrame(ToZelRect(m_rect), hasCaption,
                                                     MeasureCaption(dc, m_settings.caption), m_settings.cornerFlag);
    DrawOutline(dc, layout.roundedOutline, ToRect(layout.outline));
    DrawTitle(dc, ToRect(layout.title));
}

void CZelGuiDirectRect::DrawOutline(HDC dc, bool rounded, const RECT& outline) const {
    if (rounded) {
        // kRoundedTop keeps the shape on the outline box instead of moving it to the context's
        // origin.
        FrameRoundedShape(outline, dc, m_settings.lineColor, kGroupCornerSize, kRoundedTop);
        return;
    }
    const ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(m_settings.lineColor));
    // If the brush cannot be made, the plain outline is not drawn.
    if (brush.Get()) FrameRect(dc, &outline, brush.Get());
}

// The white box cuts the outline where the title sits.
void CZelGuiDirectRect::DrawTitle(HDC dc, RECT title) const {
    const ScopedGdiObject<HBRUSH> background(CreateSolidBrush(kTitleBackground));
    if (background.Get()) FillRect(dc, &title, background.Get());
    // Without a caption, only the white box is painted.
    if (m_settings.caption.empty()) return;
    SetTextColor(dc, kTitleColor);
    // Transparent mode keeps the white fill behind the glyphs. DT_NOCLIP lets a caption wider than
    // the box still show.
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, m_settings.caption.data(), static_cast<int>(m_settings.caption.size()), &title,
              DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}

}  // namespace ZelGui
