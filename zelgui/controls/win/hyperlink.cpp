/*
 * A text link window whose label rectangle, m_labelRect, is the shared area for hit-testing, the
 * cursor, the tooltip tool and drawing. OnCreate takes the parent's font, builds an underlined
 * copy, makes the tooltip and places the label; ApplyXmlAttributes then sets the style, the colour
 * and any XML tip. Mouse moves toggle hover and ask for a leave notice. A press on the label takes
 * focus and capture, and a release on the label sends WM_COMMAND to the parent. Many input
 * messages go to DefWindowProcW and then invalidate the link's area in the parent.
 */
#include "zelgui/controls/win/hyperlink.h"

#include <commctrl.h>
#include <windowsx.h>

#include "zelgui/controls/link_label.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/paint_messages.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

// Mouse messages from WM_MOUSEMOVE up to this value are relayed to the tooltip.
constexpr UINT kLastRelayedMouseMessage = 0x20E;
// The one tool is keyed by the link window plus this id, so later updates reach the tool added in
// OnCreate.
constexpr UINT_PTR kLabelToolId = 1;
// Links built from XML always get both behaviours: underline only under the mouse, and commanding
// the parent.
constexpr int32_t kXmlLinkStyle = kLinkUnderlineOnHover | kLinkCommandsParent;
// Character codes compared with WM_CHAR's wParam.
constexpr WPARAM kEnterKey = 13;
constexpr WPARAM kSpaceKey = 32;

// The oldest layout every tooltip control accepts.
TOOLINFOW LabelTool(HWND link, const RECT& rect, const std::wstring& text) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = link;
    tool.uId = kLabelToolId;
    tool.rect = rect;
    // The tool points into text's buffer, so text must outlive the message that carries this
    // struct.
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    return tool;
}

}  // namespace

void CZelGuiHyperLink::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    const ZelHyperLinkAttrs attrs = ReadHyperLinkAttrs(reader);
    // The style is overwritten, not OR-ed, so any earlier bits are lost.
    m_linkStyle = kXmlLinkStyle;
    m_linkColor = attrs.linkColor;
    // Only a non-empty XML tooltip replaces the target. Otherwise the tip keeps showing the
    // caption that OnCreate set.
    if (!attrs.toolTip.empty()) {
        m_target = attrs.toolTip;
        ::SendMessageW(m_toolTip, TTM_ACTIVATE, TRUE, 0);
        SetToolText(m_target);
    }
    PlaceLabel();
}

// Only the underlined font is deleted here. The normal font belongs to the parent or is a stock
// object.
CZelGuiHyperLink::~CZelGuiHyperLink() {
    if (m_linkFont) DeleteObject(m_linkFont);
}

void CZelGuiHyperLink::OnCreate(HWND hWnd, const CREATESTRUCTW& create) {
    m_handCursor = LoadCursorW(nullptr, IDC_HAND);
    // When WM_GETFONT returns null, the stock system font is used instead.
    HFONT parentFont = reinterpret_cast<HFONT>(::SendMessageW(GetParent(hWnd), WM_GETFONT, 0, 0));
    SetNormalFont(parentFont ? parentFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    // TTS_ALWAYSTIP lets the tip show even when the link's top-level window is inactive.
    m_toolTip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, hWnd, nullptr, nullptr, nullptr);
    // A null window name becomes an empty label.
    m_label = create.lpszName ? create.lpszName : L"";
    // The label must be placed before the tool is added, because the tool's rectangle is copied
    // from m_labelRect.
    PlaceLabel();
    // The target starts equal to the label, which is how SetLabel knows the tip is showing the
    // caption.
    m_target = m_label;
    TOOLINFOW tool = LabelTool(hWnd, m_labelRect, m_target);
    ::SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_toolTip, TTM_ACTIVATE, TRUE, 0);
}

void CZelGuiHyperLink::SetNormalFont(HFONT font) {
    m_normalFont = font;
    LOGFONTW underlined{};
    // The underlined font is derived from the given font's LOGFONT, changed only in lfUnderline.
    GetObjectW(font, sizeof underlined, &underlined);
    underlined.lfUnderline = TRUE;
    // The previous underlined font is freed before it is replaced, so each call owns exactly one.
    if (m_linkFont) DeleteObject(m_linkFont);
    m_linkFont = CreateFontIndirectW(&underlined);
}

void CZelGuiHyperLink::PlaceLabel() {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_STYLE));
    RECT measured = client;
    HDC dc = GetDC(m_hWnd);
    const HGDIOBJ previous = SelectObject(dc, m_linkFont);
    // DT_CALCRECT draws nothing; it shrinks measured to the text's extent, measured in the
    // underlined font.
    DrawTextW(dc, m_label.c_str(), -1, &measured, DT_CALCRECT | LinkTextFormat(style));
    // The old font goes back into the window's DC before the DC is released.
    SelectObject(dc, previous);
    ReleaseDC(m_hWnd, dc);
    // PlaceLinkLabel positions the measured size inside the client area according to the window
    // style.
    m_labelRect = ToRect(PlaceLinkLabel(ToZelRect(client), ToZelRect(measured), style));
}

void CZelGuiHyperLink::SetLabel(const std::wstring& label) {
    // The tip follows the label only while they match. For example, with label and target both
    // "Read me", SetLabel("Open") changes the tip to "Open", while a tip of "Pick another folder"
    // is left alone.
    if (m_target == m_label) {
        m_target = label;
        // The tool text is sent here, before PlaceLabel below, so the tool rectangle sent with it
        // is the old label's.
        SetToolText(m_target);
    }
    m_label = label;
    ::SetWindowTextW(m_hWnd, label.c_str());
    PlaceLabel();
    InvalidateInParent();
}

void CZelGuiHyperLink::SetToolText(const std::wstring& text) {
    // Both messages carry the same struct, so the text and the rectangle are updated together.
    TOOLINFOW tool = LabelTool(m_hWnd, m_labelRect, text);
    ::SendMessageW(m_toolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_toolTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool CZelGuiHyperLink::InLabel(LPARAM point) const {
    // GET_X_LPARAM keeps the sign, so points left of or above the window under capture stay
    // negative and fall outside.
    const POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    return PtInRect(&m_labelRect, p) != FALSE;
}

void CZelGuiHyperLink::SetHover(bool hover) {
    m_hover = hover;
    // The label area is erased and repainted at once, so the underline changes without waiting for
    // the next paint.
    InvalidateRect(m_hWnd, &m_labelRect, TRUE);
    UpdateWindow(m_hWnd);
}

void CZelGuiHyperLink::OnMouseMove(LPARAM point) {
    const bool inside = InLabel(point);
    // The hand is set on every move over the label, and the arrow is left alone beside it.
    if (inside) SetCursor(m_handCursor);
    // Only a change of hover goes past this line, so moves within the label cost nothing more.
    if (inside == m_hover) return;
    SetHover(inside);
    if (inside) {
        // A leave notice is asked for on entering the label, since TrackMouseEvent gives one
        // WM_MOUSELEAVE per request.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&track);
    }
    InvalidateInParent();
}

void CZelGuiHyperLink::OnLButtonUp(LPARAM point) {
    // Capture is taken only by a press on the label, so a release counts only after such a press.
    if (GetCapture() != m_hWnd) return;
    ReleaseCapture();
    // A release beside the label still frees the capture, but sends no command.
    if (InLabel(point)) SendCommand();
}

void CZelGuiHyperLink::SendCommand() {
    // Links without kLinkCommandsParent never command, whether clicked or keyed.
    if (!(m_linkStyle & kLinkCommandsParent)) return;
    ::SendMessageW(GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hWnd), 0),
                   reinterpret_cast<LPARAM>(m_hWnd));
}

void CZelGuiHyperLink::DoPaint(HDC dc) {
    ScopedDcState state(dc);
    SetBkMode(dc, TRANSPARENT);
    // A disabled link draws in the system grey-text colour instead of its link colour.
    SetTextColor(dc, IsWindowEnabled(m_hWnd) ? m_linkColor : GetSysColor(COLOR_GRAYTEXT));
    // The text is underlined while hovered, or always when the style does not ask for underline on
    // hover.
    const bool underlined = m_hover || !(m_linkStyle & kLinkUnderlineOnHover);
    SelectObject(dc, underlined ? m_linkFont : m_normalFont);
    RECT label = m_labelRect;
    DrawTextW(dc, m_label.c_str(), -1, &label, LinkTextFormat(static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_STYLE))));
    // The focus rectangle outlines the label only, not the whole window.
    if (GetFocus() == m_hWnd) DrawFocusRect(dc, &m_labelRect);
}

// The default result is kept and the message is reported as handled; the parent's area under the
// link is then invalidated.
BOOL CZelGuiHyperLink::RedrawAfterDefault(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = DefWindowProcW(hWnd, message, wParam, lParam);
    InvalidateInParent();
    return TRUE;
}

BOOL CZelGuiHyperLink::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT& result) {
    // The relay comes before any handling, so the tip also sees mouse messages that are answered
    // below.
    if (message >= WM_MOUSEMOVE && message <= kLastRelayedMouseMessage && m_toolTip) {
        MSG relayed{hWnd, message, wParam, lParam, 0, {}};
        ::SendMessageW(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    result = 0;
    if (AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); })) return TRUE;
    switch (message) {
        case WM_CREATE:
            OnCreate(hWnd, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
            // FALSE reports WM_CREATE as not handled.
            return FALSE;
        case WM_SIZE:
            // Placement depends on the client size, so each resize places the label again.
            PlaceLabel();
            InvalidateRect(hWnd, nullptr, TRUE);
            return FALSE;
        case WM_MOUSEMOVE:
            OnMouseMove(lParam);
            return TRUE;
        case WM_MOUSELEAVE:
            if (m_hover) SetHover(false);
            return RedrawAfterDefault(hWnd, message, wParam, lParam, result);
        case WM_SETCURSOR: {
            POINT cursor{};
            GetCursorPos(&cursor);
            ScreenToClient(hWnd, &cursor);
            // Outside the label the message is left unhandled. Inside, result 1 stops the cursor
            // being reset over the hand set on the mouse move.
            if (!PtInRect(&m_labelRect, cursor)) return FALSE;
            result = 1;
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            if (InLabel(lParam)) {
                SetFocus(hWnd);
                SetCapture(hWnd);
            }
            return RedrawAfterDefault(hWnd, message, wParam, lParam, result);
        case WM_LBUTTONUP:
            OnLButtonUp(lParam);
            return RedrawAfterDefault(hWnd, message, wParam, lParam, result);
        case WM_CHAR:
            // Enter and Space command the parent regardless of the label, even an empty one.
            if (wParam == kEnterKey || wParam == kSpaceKey) SendCommand();
            return TRUE;
        case WM_GETDLGCODE:
            // DLGC_WANTCHARS makes a dialog hand WM_CHAR to the link, so Enter and Space reach it.
            result = DLGC_WANTCHARS;
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(hWnd, nullptr, TRUE);
            return RedrawAfterDefault(hWnd, message, wParam, lParam, result);
        case WM_ENABLE:
            // The colour depends on the enabled state, so enabling or disabling repaints the whole
            // link.
            InvalidateRect(hWnd, nullptr, TRUE);
            return FALSE;
        case WM_NCLBUTTONDBLCLK:
        case WM_KEYDOWN:
        case WM_KEYUP:
            return RedrawAfterDefault(hWnd, message, wParam, lParam, result);
        case WM_SETFONT:
            // The new normal font also rebuilds the underlined font. LOWORD(lParam) is
            // WM_SETFONT's redraw flag.
            SetNormalFont(reinterpret_cast<HFONT>(wParam));
            if (LOWORD(lParam)) InvalidateRect(hWnd, nullptr, TRUE);
            return TRUE;
        case WM_ERASEBKGND:
            // Erasing is skipped, because the text is drawn transparently over whatever is already
            // there.
            result = 1;
            return TRUE;
        case WM_DESTROY:
            if (m_toolTip) DestroyWindow(m_toolTip);
            // The handle is cleared so the relay check at the top stops sending to the tooltip.
            m_toolTip = nullptr;
            return FALSE;
    }
    return FALSE;
}

}  // namespace ZelGui
