/*
 * Window procedure of an HTML static control. It keeps the window text as markup, lays it out and
 * paints it through CZelHtmlDrawer, and reacts to hover and clicks on links. A paint builds the
 * cached background bitmap when it is missing, lays the text out at the wrap width from the style,
 * and places the text box. It then composes background and text in an off-screen bitmap and copies
 * that to the window. Hover and click tests use the text rectangle stored by the last paint.
 */
#include "zelgui/html/win/static_html.h"

#include "zelgui/html/static_html_styles.h"
#include "zelgui/html/win/zel_draw_manager.h"
#include "zelgui/wnd/win/paint_messages.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

ZelBodyFont BodyFontOf(HFONT font) {
    LOGFONTW logical = {};
    // Without a readable font the body rule gets the default description: empty face, weight 400,
    // upright.
    if (!font || !::GetObjectW(font, sizeof logical, &logical)) return ZelBodyFont();
    return {logical.lfFaceName, static_cast<int>(logical.lfWeight), logical.lfItalic != 0};
}

}  // namespace

void CZelGuiStaticHtml::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    ::SetWindowLongW(m_hWnd, GWL_STYLE, kStaticHtmlStyle);
    // Creation stores the Caption as the system's window text, which the control never shows.
    SetCaptionFromXml(reader.Element());
}

CZelGuiStaticHtml::CZelGuiStaticHtml() {
    ReplaceLinkStyles(m_drawer.StyleSheet());
    // Fills the body rule from the shared global font before any WM_SETFONT arrives.
    SetFont(CZelGuiGlobalRes::Instance().GetFont());
}

void CZelGuiStaticHtml::SetBackgroundMode(ZelHtmlBackground mode) {
    // Only a change of mode drops the cached background, so the next paint rebuilds it.
    if (mode != m_backgroundMode) m_background.reset();
    m_backgroundMode = mode;
    Redraw(true);
}

void CZelGuiStaticHtml::SetFont(HFONT font) {
    m_font = font;
    // The system's window-text colour is read at each call, not kept in step afterwards.
    ReplaceBodyStyle(m_drawer.StyleSheet(), ::GetSysColor(COLOR_WINDOWTEXT), BodyFontOf(font));
}

void CZelGuiStaticHtml::Redraw(bool erase) {
    // Before the window exists only the state changes.
    if (!m_hWnd) return;
    ::InvalidateRect(m_hWnd, nullptr, erase);
    ::UpdateWindow(m_hWnd);
}

void CZelGuiStaticHtml::OnCreate() {
    const LONG style = ::GetWindowLongW(m_hWnd, GWL_STYLE);
    ::SetWindowLongW(m_hWnd, GWL_STYLE, (style & ~(WS_HSCROLL | WS_VSCROLL)) | SS_NOTIFY);
    // The disabled state is taken from the creation style; later it follows WM_ENABLE.
    m_enabled = !(style & WS_DISABLED);
    m_drawer.SetHoverNotification(m_hWnd, kHtmlHoverMessage, 0);
}

ZelHtmlPlacementInput CZelGuiStaticHtml::PlacementInput(const RECT& client) const {
    return {ToZelRect(client), static_cast<uint32_t>(::GetWindowLongW(m_hWnd, GWL_STYLE)), m_alignment,
            m_horizontalMargin, m_verticalMargin};
}

// In screen-copy mode the control erases nothing, so the DC still shows what the parent drew.
void CZelGuiStaticHtml::MakeBackground(HDC dc, const RECT& client) {
    // Sized to the client. It is rebuilt only after a reset from a mode change or, when not in
    // screen-copy mode, from WM_SIZE.
    m_background = std::make_unique<CZelDib>(client.right - client.left, client.bottom - client.top);
    if (m_backgroundMode == ZelHtmlBackground::kScreenCopy) {
        // Takes what the parent has already drawn under the client area on this paint.
        m_background->CopyFrom(dc, client.left, client.top);
    } else {
        CZelDrawManager::FillSolidRect(
            m_background->Dc(), {0, 0, client.right - client.left, client.bottom - client.top}, m_backgroundColor);
    }
}

void CZelGuiStaticHtml::Paint(HDC dc) {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // A missing background is made only on the first paint after a reset; otherwise the cached
    // bitmap is reused.
    if (!m_background) MakeBackground(dc, client);
    const ZelHtmlPlacementInput placement = PlacementInput(client);
    const ZelHtmlDisplayList& layout = m_drawer.Layout(dc, m_text, HtmlWrapWidth(placement));
    // Stored so hover and click tests can turn client points into text coordinates.
    m_textRect = PlaceHtmlText(placement, layout.width, layout.height);

    // Background and text are composed here and reach the window in one copy.
    CZelDib frame(client.right - client.left, client.bottom - client.top);
    m_background->CopyTo(frame.Dc(), 0, 0);
    const POINT origin = {m_textRect.left, m_textRect.top};
    if (m_enabled) {
        m_drawer.Draw(frame.Dc(), origin);
    } else {
        // Disabled look: a highlight copy one pixel down and to the right, then the shadow colour
        // on top.
        m_drawer.Draw(frame.Dc(), {origin.x + 1, origin.y + 1}, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        m_drawer.Draw(frame.Dc(), origin, ::GetSysColor(COLOR_BTNSHADOW));
    }
    frame.CopyTo(dc, client.left, client.top);
}

POINT CZelGuiStaticHtml::CursorInText() const {
    POINT point = {};
    ::GetCursorPos(&point);
    ::ScreenToClient(m_hWnd, &point);
    // Relative to the text rectangle's top left, as the link areas are.
    return {point.x - m_textRect.left, point.y - m_textRect.top};
}

bool CZelGuiStaticHtml::HoverTest() { return m_drawer.HoverTest(CursorInText()); }

void CZelGuiStaticHtml::ClickTest(POINT client) {
    const ZelRect& text = m_textRect;
    // Points outside the text rectangle are ignored; its right and bottom edges count as outside.
    if (client.x < text.left || client.x >= text.right || client.y < text.top || client.y >= text.bottom) return;
    m_drawer.ClickTest({client.x - text.left, client.y - text.top});
}

BOOL CZelGuiStaticHtml::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (AnswerPaintMessages(m_hWnd, message, wParam, [this](HDC dc) { Paint(dc); })) return TRUE;
    switch (message) {
        case WM_CREATE:
            OnCreate();
            // FALSE lets default creation handling run as well.
            return FALSE;
        case WM_SETTEXT:
            // A null pointer clears the markup.
            m_text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
            Redraw(true);
            return TRUE;
        case WM_SETFONT:
            SetFont(reinterpret_cast<HFONT>(wParam));
            Redraw(true);
            return TRUE;
        case WM_GETFONT:
            result = reinterpret_cast<LRESULT>(m_font);
            return TRUE;
        case WM_ENABLE:
            m_enabled = wParam != 0;
            Redraw(true);
            return TRUE;
        case WM_SIZE:
            // A screen copy keeps its bitmap across resizes; a filled background is rebuilt at the
            // new size.
            if (m_backgroundMode != ZelHtmlBackground::kScreenCopy) m_background.reset();
            Redraw(true);
            return TRUE;
        case WM_ERASEBKGND:
            // Reports the background as erased, since Paint covers the whole client from its
            // bitmap.
            result = 1;
            return TRUE;
        // After creation the style is exactly kStaticHtmlStyle, without SS_NOTIFY,
        // and the static would let the mouse through to the parent: links must see it.
        case WM_NCHITTEST:
            result = HTCLIENT;
            return TRUE;
        case WM_MOUSEMOVE: {
            // Requests WM_MOUSELEAVE so the hover can be cleared once the mouse leaves.
            TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
            ::TrackMouseEvent(&track);
            return TRUE;
        }
        case WM_SETCURSOR:
            // Default cursor handling runs when the control is disabled or the cursor is not over
            // a link with a target.
            if (!m_enabled || !HoverTest()) return FALSE;
            result = 1;
            return TRUE;
        case WM_MOUSELEAVE:
            // Re-tests at the current cursor position, which normally finds no link and clears the
            // hover.
            HoverTest();
            return TRUE;
        case WM_LBUTTONDOWN:
            // The coordinates are signed 16-bit values, so positions left of or above the client
            // stay negative.
            if (m_enabled) ClickTest({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return TRUE;
        case WM_TIMER:
            if (wParam != kHtmlAnimationTimer) return FALSE;
            // Animation ticks repaint without erasing, and only while the control is enabled.
            if (m_enabled) Redraw(false);
            return TRUE;
        case kHtmlHoverMessage:
            // The drawer's hover notification: repaints so the next layout shows the new hovered
            // link.
            Redraw(false);
            result = 1;
            return TRUE;
        // Stops the animation timer; default destruction handling still runs.
        case WM_DESTROY:
            ::KillTimer(m_hWnd, kHtmlAnimationTimer);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace ZelGui
