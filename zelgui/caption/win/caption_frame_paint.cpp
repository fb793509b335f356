// The caption's non-client painting: border, banner or gradient band, icon,
// title and buttons, in that order.
#include "zelgui/caption/caption_geometry.h"
#include "zelgui/caption/win/caption_frame.h"
#include "zelgui/controls/win/gradient.h"
#include "zelgui/directui/rounded_frame_layout.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/directui/win/rounded_frame.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

namespace {

// Top and bottom colours of the band painted when no banner image is loaded.
constexpr COLORREF kGradientTop = RGB(0xE6, 0xF4, 0xFA);
constexpr COLORREF kGradientBottom = RGB(0xCE, 0xE8, 0xF6);
constexpr int kFrameCornerSize = 2;
constexpr int kBannerLeft = 1;
// The title is drawn single-line at the top of rows 6 to 23 and clipped there, not centred between
// them.
constexpr int kTitleTop = 6;
constexpr int kTitleBottom = 23;
// Characters in the title buffer, terminator included; a longer title is cut to fit.
constexpr int kMaxTitleLength = 260;

// Draws a one-pixel line on row kCaptionHeight - 1 from x 0 to width, end excluded; the state
// guard, declared after the pen, is destroyed before it.
void DrawCaptionLine(HDC dc, COLORREF color, int width) {
    const ScopedGdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, color));
    const ScopedDcState state(dc);
    ::SelectObject(dc, pen.Get());
    ::MoveToEx(dc, 0, kCaptionHeight - 1, nullptr);
    ::LineTo(dc, width, kCaptionHeight - 1);
}

}  // namespace

// Painting uses window coordinates from (0, 0), so only the window rectangle's size matters; each
// later step paints over the earlier ones.
void CZelGuiCaptionFrame::PaintNonClient(HWND hWnd, HDC dc) const {
    RECT window;
    ::GetWindowRect(hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // A zero frame colour skips the outer border.
    if (m_frameColor) FrameRoundedShape({0, 0, width, height}, dc, m_frameColor, kFrameCornerSize, kRoundedTop);
    PaintCaptionBand(dc, width);
    PaintIconAndTitle(hWnd, dc, width);
    for (const auto& button : m_buttons) button->Draw(dc);
}

// A loaded banner replaces the whole band, so the gradient, the band border and the bottom line
// are all skipped.
void CZelGuiCaptionFrame::PaintCaptionBand(HDC dc, int width) const {
    if (!m_banner.IsNull()) {
        // The part is (width + 1 - 1) wide: the banner's first column stays under the border.
        DrawImagePart(dc, m_banner.GetHandle(), kBannerLeft, 0, width + kBannerLeft, kCaptionHeight, kBannerLeft, 0);
        return;
    }
    const RECT band = {0, 0, width, kCaptionHeight};
    CZelGuiGradient(kGradientTop, kGradientBottom).Draw(dc, band);
    if (m_frameColor) FrameRoundedShape(band, dc, m_frameColor, kFrameCornerSize, kRoundedTop);
    // The line is drawn in m_frameColor even when that colour is zero and the borders were
    // skipped.
    DrawCaptionLine(dc, m_frameColor, width);
}

void CZelGuiCaptionFrame::PaintIconAndTitle(HWND hWnd, HDC dc, int width) const {
    const int smallIconWidth = ::GetSystemMetrics(SM_CXSMICON);
    // The icon is drawn kCaptionIconSize square; the system small-icon width only positions the
    // title.
    if (m_smallIcon) ::DrawIconEx(dc, kIconLeft, kIconTop, m_smallIcon, kCaptionIconSize, kCaptionIconSize, 0, nullptr, DI_NORMAL);
    wchar_t title[kMaxTitleLength] = {};
    const int length = ::GetWindowTextW(hWnd, title, kMaxTitleLength);
    // An empty title or a failed read stops here, after the icon is drawn.
    if (length <= 0) return;
    const ScopedDcState state(dc);
    ::SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont(L"Bold"));
    ::SetTextColor(dc, m_textColor);
    ::SetBkMode(dc, TRANSPARENT);
    RECT titleRect = {CaptionTitleLeft(m_smallIcon != nullptr, smallIconWidth), kTitleTop, width, kTitleBottom};
    ::DrawTextW(dc, title, length, &titleRect, DT_SINGLELINE);
}

}  // namespace ZelGui
