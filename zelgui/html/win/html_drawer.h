// CZelHtmlDrawer: markup laid out with GDI measuring, painted, and its links
// hit-tested. Owns its style sheet, fonts and last layout; borrows the DCs it
// is given. Unknown markup is passed over; a failed font keeps the DC's font.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "zelgui/directui/text_extent.h"
#include "zelgui/html/html_display_list.h"
#include "zelgui/html/html_style_sheet.h"
#include "zelgui/html/link_hover.h"
#include "zelgui/html/win/html_font_cache.h"

namespace ZelGui {

class CZelHtmlDrawer {
public:
    CZelHtmlDrawer();

    CZelHtmlStyleSheet& StyleSheet() { return m_sheet; }
    const ZelHtmlDisplayList& LastLayout() const { return m_layout; }
    int HoveredLink() const { return m_hover.HoveredLink(); }

    // Hover changes are sent to window as message (wParam = the new index).
    void SetHoverNotification(HWND window, UINT message, LPARAM lParam);

    // Measures on dc; wrapWidth 0 lays every line out whole.
    const ZelHtmlDisplayList& Layout(HDC dc, const std::wstring& markup, int wrapWidth);
    // Paints the last layout with its top left at origin; a colour, when
    // given, replaces every run's and rule's own (the embossed look).
    void Draw(HDC dc, POINT origin, std::optional<COLORREF> onlyColor = std::nullopt);

    // Points relative to the text's top left. True when the hand cursor was set.
    bool HoverTest(POINT point);
    // Opens the target of the href link under the point. Message links have
    // no configured receiver in this program and do nothing.
    void ClickTest(POINT point);

private:
    TextExtent Measure(HDC dc, const ZelHtmlFont& font, const std::wstring& text);

    CZelHtmlStyleSheet m_sheet;
    CZelHtmlFontCache m_fonts;
    ZelHtmlDisplayList m_layout;
    CZelLinkHover m_hover;
    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = 0;
    LPARAM m_notifyLParam = 0;
    HCURSOR m_handCursor;
};

}  // namespace ZelGui
