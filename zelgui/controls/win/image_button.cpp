/*
 * A system BUTTON turned owner-drawn at WM_CREATE, which takes over mouse input itself. Erasing
 * blits a snapshot of the parent under the button, taken at the first erase and kept. Painting
 * then draws, in order, the background, the image slots chosen by LookOf(State()), the caption and
 * an optional border. Hover is held through mouse capture. Press and release are handled here
 * instead of by the system button: a release inside the client area sends BN_CLICKED to the
 * parent. Reflected WM_COMMAND messages toggle the checked state in check-box mode, and mouse
 * messages are relayed to the tooltip.
 */
#include "zelgui/controls/win/image_button.h"

#include <windowsx.h>

#include "zelgui/controls/caption_placement.h"
#include "zelgui/controls/premultiply.h"
#include "zelgui/controls/win/gradient.h"
#include "zelgui/controls/win/parent_snapshot.h"
#include "zelgui/controls/win/window_text.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/paint_messages.h"
#include "zelgui/wnd/win/reflect.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

constexpr UINT kLastRelayedMouseMessage = 0x20E;
// A WM_COMMAND reflected back to the control arrives under this offset message number.
constexpr UINT kReflectedCommand = kReflectedMessageOffset + WM_COMMAND;
// The shade button's gradient runs from white at the top to a pale blue, with a darker frame.
constexpr COLORREF kShadeTop = RGB(255, 255, 255);
constexpr COLORREF kShadeBottom = RGB(202, 228, 253);
constexpr COLORREF kShadeFrame = RGB(125, 158, 188);

// Blending wants premultiplied pixels; the loader keeps them straight.
void LoadImageSlot(const std::wstring& name, CZelGuiImage& image) {
    // A failed load returns early, so no premultiply runs on that image.
    if (!LoadPngImage(name, image)) return;
    // The width is cast before multiplying, so the pixel count is computed in size_t rather than
    // int.
    PremultiplyAlpha(image.GetPixels(), static_cast<size_t>(image.GetWidth()) * image.GetHeight());
}

}  // namespace

// Both caption colours start at the system button-text colour until XML sets them.
CZelGuiImageButton::CZelGuiImageButton()
    : m_handCursor(LoadCursorW(nullptr, IDC_HAND)),
      m_activeTextColor(GetSysColor(COLOR_BTNTEXT)),
      m_textColor(GetSysColor(COLOR_BTNTEXT)) {}

CZelGuiImageButton::~CZelGuiImageButton() {
    // The snapshot bitmap is the only GDI handle this destructor releases.
    if (m_backgroundSnapshot) DeleteObject(m_backgroundSnapshot);
}

void CZelGuiImageButton::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    const ZelImageButtonAttrs attrs = ReadImageButtonAttrs(reader);
    // A shade button ignores the auto setting, tooltip, text colour, icon and state images from
    // XML.
    if (attrs.shade) {
        m_drawBorder = true;
        m_backgroundStyle = kShadeBackground;
    } else {
        m_auto = attrs.autoSpring;
        if (!attrs.tooltip.empty()) {
            // The tip window is created only once, when the first tooltip is added.
            if (!m_tip.IsWindow()) m_tip.Create();
            m_tip.AddTool(m_hWnd, attrs.tooltip);
        }
        // Both colours take the same XML value, so the active and normal caption look alike.
        m_activeTextColor = attrs.textColor;
        m_textColor = attrs.textColor;
        if (!attrs.icon.empty()) LoadImageSlot(attrs.icon, m_icon);
        // The images are loaded only when the XML marks that the button has state images.
        if (attrs.hasStateImages) SetImages(attrs.normal, attrs.down, attrs.over);
    }
    // The whole style word is replaced; m_checkBoxMode, read at WM_CREATE, keeps its value.
    SetWindowLongW(m_hWnd, GWL_STYLE, kImageButtonStyle);
}

void CZelGuiImageButton::SetImages(const std::wstring& normal, const std::wstring& down, const std::wstring& over) {
    LoadImageSlot(normal, m_normal);
    LoadImageSlot(down, m_down);
    LoadImageSlot(over, m_over);
    // Only a non-null Down image resizes the window, to exactly that image's width and height; the
    // position and Z-order stay.
    if (m_down.IsNull()) return;
    SetWindowPos(m_hWnd, nullptr, 0, 0, m_down.GetWidth(), m_down.GetHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ZelButtonState CZelGuiImageButton::State() const {
    // Counters are turned into flags, so any non-zero m_mouseDown or m_latched counts as set.
    return {m_hover, m_mouseDown != 0, m_latched != 0, m_checkBoxMode, m_checked};
}

const CZelGuiImage& CZelGuiImageButton::ImageOf(ZelButtonImage slot) const {
    switch (slot) {
        case ZelButtonImage::kDown:
            return m_down;
        case ZelButtonImage::kOver:
            return m_over;
        case ZelButtonImage::kIcon:
            return m_icon;
        default:
            // Any slot other than Down, Over or Icon draws the Normal image.
            return m_normal;
    }
}

void CZelGuiImageButton::DoPaint(HDC dc) {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    const ZelButtonLook look = LookOf(State());
    DrawBackground(dc, client);
    // Slots are drawn in the order LookOf lists them, so later images cover earlier ones.
    for (ZelButtonImage slot : look.images) DrawImagePart(dc, ImageOf(slot).GetHandle(), 0, 0, 0, 0, 0, 0);
    DrawCaption(dc, client, look.activeTextColor);
    // The border is drawn last, on top of the caption.
    if (m_drawBorder) DrawBorder(dc, client);
}

void CZelGuiImageButton::DrawCaption(HDC dc, const RECT& client, bool activeText) {
    const std::wstring caption = WindowText(m_hWnd);
    // An empty caption draws nothing and changes no DC state.
    if (caption.empty()) return;
    ScopedDcState state(dc);
    SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont(L"Default"));
    RECT measured = client;
    // The caption is measured with the same centring and word-break flags it is drawn with, so the
    // measured size matches the drawn text.
    DrawTextW(dc, caption.c_str(), -1, &measured, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
    // PlaceCaption is told whether an icon is loaded, and positions the text within the client
    // area accordingly.
    RECT placed = ToRect(PlaceCaption(ToZelRect(client), ToZelRect(measured), !m_icon.IsNull()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, activeText ? m_activeTextColor : m_textColor);
    DrawTextW(dc, caption.c_str(), -1, &placed, DT_CENTER | DT_WORDBREAK);
}

void CZelGuiImageButton::DrawBackground(HDC dc, const RECT& rect) {
    // An image button's background is already the parent's snapshot, put there by the erase.
    if (m_backgroundStyle == kShadeBackground) CZelGuiGradient(kShadeTop, kShadeBottom).Draw(dc, rect);
}

void CZelGuiImageButton::DrawBorder(HDC dc, const RECT& rect) {
    // Only the shade style gets the frame, whatever m_drawBorder says.
    if (m_backgroundStyle != kShadeBackground) return;
    ScopedGdiObject<HBRUSH> frame(CreateSolidBrush(kShadeFrame));
    FrameRect(dc, &rect, frame.Get());
}

LRESULT CZelGuiImageButton::DefaultProcessing(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Unhandled work is passed to the procedure stored in m_previousProc.
    return CallWindowProcW(m_previousProc, hWnd, message, wParam, lParam);
}

void CZelGuiImageButton::CancelHover() {
    // A repaint is requested only when hover actually ends.
    if (!m_hover) return;
    m_hover = false;
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CZelGuiImageButton::OnMouseMove(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    // The default procedure always sees the move first.
    DefaultProcessing(hWnd, WM_MOUSEMOVE, wParam, lParam);
    const bool leftHeld = (wParam & MK_LBUTTON) != 0;
    // A drag that began elsewhere, entering with the left button held, does not start hover.
    if (leftHeld && !m_hover) return;
    // The first move without capture, while an active window and the parent both exist, turns
    // hover on and takes capture, so moves outside the button are still seen.
    if (GetCapture() != hWnd && ::IsWindow(GetActiveWindow()) && ::IsWindow(GetParent(hWnd))) {
        m_hover = true;
        SetCapture(hWnd);
        InvalidateRect(hWnd, nullptr, FALSE);
        return;
    }
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hWnd, &point);
    // Under capture, the window beneath the cursor decides: still this button, or no window at
    // all, changes nothing.
    HWND under = WindowFromPoint(point);
    if (!under || under == hWnd) return;
    if (m_hover) {
        m_hover = false;
        InvalidateRect(hWnd, nullptr, FALSE);
    }
    // With the left button held, capture is kept so the release still arrives at OnLButtonUp.
    if (!leftHeld) ReleaseCapture();
}

void CZelGuiImageButton::OnLButtonUp(HWND hWnd, LPARAM lParam) {
    // The pressed look ends at any release, inside or outside.
    m_mouseDown = 0;
    RECT client{};
    GetClientRect(hWnd, &client);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // A press that began outside still clicks: only where the button is released counts.
    if (PtInRect(&client, point)) {
        ::SendMessageW(GetParent(hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(hWnd));
        // With m_auto at 0 a click latches the button; m_latched is never cleared in this file.
        if (m_auto == 0) m_latched = 1;
    }
    InvalidateRect(hWnd, nullptr, TRUE);
}

void CZelGuiImageButton::EraseWithSnapshot(HWND hWnd, HDC dc) {
    RECT client{};
    GetClientRect(hWnd, &client);
    // The parent is snapshotted only at the first erase; later erases reuse that bitmap until the
    // object is destroyed.
    if (!m_backgroundSnapshot) m_backgroundSnapshot = SnapshotParentUnder(hWnd);
    BlitBitmap(dc, m_backgroundSnapshot, client.right, client.bottom);
}

BOOL CZelGuiImageButton::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                              LRESULT& result) {
    // The relay comes first, so the tip sees mouse messages that are answered below.
    if (message >= WM_MOUSEMOVE && message <= kLastRelayedMouseMessage && m_tip.IsWindow()) {
        m_tip.RelayEvent(MSG{hWnd, message, wParam, lParam, 0, {}});
    }
    result = 0;
    if (AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); })) return TRUE;
    switch (message) {
        case WM_CREATE: {
            const DWORD style = reinterpret_cast<const CREATESTRUCTW*>(lParam)->style;
            // BS_OWNERDRAW is added so the system button asks for drawing instead of painting
            // itself.
            SetWindowLongW(hWnd, GWL_STYLE, style | BS_OWNERDRAW);
            // Check-box mode is decided once, from the creation style.
            m_checkBoxMode = (style & BS_CHECKBOX) != 0;
            return FALSE;
        }
        case WM_ACTIVATE:
        case WM_ENABLE:
        case WM_KILLFOCUS:
        case WM_CANCELMODE: {
            // Hover ends on deactivation, on disabling, on losing focus and on WM_CANCELMODE. For
            // example, WM_ACTIVATE with WA_ACTIVE, or WM_ENABLE with TRUE, returns FALSE
            // unhandled.
            const bool endsHover = (message != WM_ACTIVATE || LOWORD(wParam) == WA_INACTIVE) &&
                                   (message != WM_ENABLE || !wParam);
            if (!endsHover) return FALSE;
            result = DefaultProcessing(hWnd, message, wParam, lParam);
            CancelHover();
            return TRUE;
        }
        case WM_ERASEBKGND:
            EraseWithSnapshot(hWnd, reinterpret_cast<HDC>(wParam));
            // Result 1 tells Windows the background is already erased.
            result = 1;
            return TRUE;
        case WM_SETCURSOR:
            // The hand is shown over the whole button, not only over its image.
            SetCursor(m_handCursor);
            result = 1;
            return TRUE;
        case WM_MOUSEMOVE:
            OnMouseMove(hWnd, wParam, lParam);
            return TRUE;
        case WM_LBUTTONDOWN:
            // The system button's own press (focus, capture) is deliberately skipped.
            m_mouseDown = 1;
            InvalidateRect(hWnd, nullptr, TRUE);
            return TRUE;
        case WM_LBUTTONUP:
            // Not passed on, so the system button sends no click of its own.
            OnLButtonUp(hWnd, lParam);
            return TRUE;
        case WM_CAPTURECHANGED:
            // A capture change while hovering releases capture and repaints; m_hover itself is not
            // changed here.
            if (m_hover) {
                ReleaseCapture();
                InvalidateRect(hWnd, nullptr, FALSE);
            }
            return FALSE;
        case kReflectedCommand:
            // A non-zero notification code in the high word is refused. For example, MAKEWPARAM(7,
            // 0) is 7 and passes, while MAKEWPARAM(7, 1) is 0x10007 and returns FALSE.
            if (wParam > 0xFFFF) return FALSE;
            if (m_checkBoxMode) {
                // Only check-box buttons flip their state; other buttons still report the command
                // as handled.
                m_checked = !m_checked;
                InvalidateRect(hWnd, nullptr, FALSE);
            }
            return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
