/*
 * This implements the skinned label. XML attributes set its paint style, text flags, colours, font
 * and cursor. WM_CREATE and WM_SETTEXT keep the label's own copy of its text. Painting, whether
 * from paint messages or a direct DoPaint call, follows a plan built from the client rect and
 * paint style: the gradient first, then the lines, then the text. A transparent label erases by
 * copying its parent's pixels into a snapshot, which it keeps until the next erase or its
 * destruction.
 */
#include "zelgui/controls/win/static_ex.h"

#include "zelgui/controls/win/gradient.h"
#include "zelgui/controls/win/parent_snapshot.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/wnd/win/paint_messages.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

// The same gradient as the shade button's.
constexpr COLORREF kGradientTop = RGB(255, 255, 255);
constexpr COLORREF kGradientBottom = RGB(202, 228, 253);
// This limit applies only to the text given at creation. Text from WM_SETTEXT is taken whole.
constexpr size_t kMaxTextLength = 1023;
// These bits are ORed into the style on creation, which is why the style test finds both SS_NOTIFY
// and SS_OWNERDRAW.
constexpr DWORD kNotifyOwnerDraw = SS_NOTIFY | SS_OWNERDRAW;

}  // namespace

// The system window-text colour is passed to ReadStaticExAttrs as the default, so a label without
// TextColor keeps it.
CZelGuiStaticEx::CZelGuiStaticEx() : m_textColor(GetSysColor(COLOR_WINDOWTEXT)), m_cursor(LoadCursorW(nullptr, IDC_ARROW)) {}

CZelGuiStaticEx::~CZelGuiStaticEx() {
    if (m_backgroundSnapshot) DeleteObject(m_backgroundSnapshot);
}

void CZelGuiStaticEx::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    const ZelStaticExAttrs attrs = ReadStaticExAttrs(reader, m_textColor);
    m_fontName = attrs.font;
    m_paintStyle = attrs.paintStyle;
    m_textFlags = attrs.textFlags;
    m_textColor = attrs.textColor;
    m_lineColor = attrs.lineColor;
    // The arrow cursor stays unless the attributes ask for the hand.
    if (attrs.handCursor) m_cursor = LoadCursorW(nullptr, IDC_HAND);
}

// Text with no characters returns after the lines, so a label without lines leaves the canvas
// untouched. ScopedDcState restores the DC's mode, font and colour when it goes out of scope.
void CZelGuiStaticEx::DoPaint(HDC dc) {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    const ZelLabelPaint plan = PlanLabelPaint(ToZelRect(client), m_paintStyle);
    if (plan.gradient) CZelGuiGradient(kGradientTop, kGradientBottom).Draw(dc, ToRect(plan.area));
    DrawLines(dc, plan);
    if (m_text.empty()) return;
    ScopedDcState state(dc);
    RECT text = ToRect(plan.text);
    SetBkMode(dc, TRANSPARENT);
    // A font name the global resources do not know selects nothing, leaving the DC's current font.
    if (HFONT font = CZelGuiGlobalRes::Instance().GetFont(m_fontName)) SelectObject(dc, font);
    SetTextColor(dc, m_textColor);
    // A length of -1 makes DrawTextW read up to the terminating NUL.
    DrawTextW(dc, m_text.c_str(), -1, &text, m_textFlags);
}

// Each planned line is drawn with a one-pixel solid pen in m_lineColor, from its first point to
// its second.
void CZelGuiStaticEx::DrawLines(HDC dc, const ZelLabelPaint& plan) const {
    if (plan.lines.empty()) return;
    ScopedDcState state(dc);
    ScopedGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, m_lineColor));
    SelectObject(dc, pen.Get());
    for (const ZelLine& line : plan.lines) {
        MoveToEx(dc, line.x0, line.y0, nullptr);
        LineTo(dc, line.x1, line.y1);
    }
}

// The previous snapshot is deleted before the new one is taken, so at most one bitmap is held at a
// time.
void CZelGuiStaticEx::EraseWithSnapshot(HWND hWnd, HDC dc) {
    if (m_backgroundSnapshot) DeleteObject(m_backgroundSnapshot);
    m_backgroundSnapshot = SnapshotParentUnder(hWnd);
    RECT client{};
    GetClientRect(hWnd, &client);
    BlitBitmap(dc, m_backgroundSnapshot, client.right, client.bottom);
}

BOOL CZelGuiStaticEx::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    // Paint messages are answered first, and everything else goes to the switch.
    if (AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); })) return TRUE;
    switch (message) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            m_text = create->lpszName ? std::wstring(create->lpszName).substr(0, kMaxTextLength) : std::wstring();
            // Returning FALSE leaves WM_CREATE unhandled here after the style is changed.
            SetWindowLongW(hWnd, GWL_STYLE, create->style | kNotifyOwnerDraw);
            return FALSE;
        }
        case WM_SETTEXT:
            m_text = lParam ? std::wstring(reinterpret_cast<const wchar_t*>(lParam)) : std::wstring();
            InvalidateInParent();
            return FALSE;
        case WM_ERASEBKGND:
            // A label whose style lacks kLabelTransparent reports the background as erased without
            // drawing, so the DC keeps its own pixels.
            if (m_paintStyle & kLabelTransparent) EraseWithSnapshot(hWnd, reinterpret_cast<HDC>(wParam));
            result = 1;
            return TRUE;
        case WM_SETCURSOR:
            // Returning 1 tells Windows the cursor has been set, so no other cursor replaces it.
            SetCursor(m_cursor);
            result = 1;
            return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
