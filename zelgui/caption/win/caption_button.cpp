/*
 * Gives the caption buttons their Windows side. A base turns its layout info into a RECT and
 * hit-tests points against it. An image button loads three state images and takes its size from
 * the normal one, and a text button draws its text in the global font. Construction must come
 * before line-up and Place, because the image sizes feed the layout. m_state selects what Draw
 * paints, and CaptionImageNamesFor supplies the skin's image names for system hit codes.
 */
#include "zelgui/caption/win/caption_button.h"

#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

namespace {

constexpr int kTextTopInset = 4;
constexpr COLORREF kActiveTextColor = RGB(0xFF, 0xFF, 0xFF);

// A null name, which CaptionImageNamesFor gives for codes it does not list, leaves that image
// unloaded.
void LoadNamed(const wchar_t* name, CZelGuiImage& image) {
    if (name) LoadPngImage(name, image);
}

}  // namespace

void CZelGuiCaptionButtonBase::Place(int windowWidth, int windowHeight) {
    // Uses m_info's current size, offsets and anchors, so it must run again after
    // LineUpCaptionButtons or a window resize.
    m_rect = ToRect(PlaceCaptionButton(m_info, windowWidth, windowHeight));
}

// PtInRect leaves out the right and bottom edges, as RectHolds does.
bool CZelGuiCaptionButtonBase::Holds(POINT windowPoint) const { return ::PtInRect(&m_rect, windowPoint) != FALSE; }

CZelGuiCaptionImageButton::CZelGuiCaptionImageButton(const CaptionButtonInfo& info, const CaptionImageNames& names)
    : CZelGuiCaptionButtonBase(info) {
    LoadNamed(names.normal, m_normal);
    LoadNamed(names.hovered, m_hovered);
    LoadNamed(names.pressed, m_pressed);
    // The normal image's size becomes the button's own, ready for LineUpCaptionButtons.
    m_info.width = m_normal.GetWidth();
    m_info.height = m_normal.GetHeight();
}

void CZelGuiCaptionImageButton::Draw(HDC dc) {
    // Each state uses only its own image. A state whose image is missing draws nothing, rather
    // than falling back to the normal image.
    const CZelGuiImage& image =
        m_state == kCaptionButtonPressed ? m_pressed : m_state == kCaptionButtonHovered ? m_hovered : m_normal;
    if (!image.IsNull()) DrawImagePart(dc, image.GetHandle(), m_rect.left, m_rect.top, 0, 0, 0, 0);
}

void CZelGuiCaptionTextButton::Draw(HDC dc) {
    if (m_text.empty()) return;
    const ScopedDcState state(dc);
    ::SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_state == kCaptionButtonNormal ? m_textColor : kActiveTextColor);
    ::TextOutW(dc, m_rect.left, m_rect.top + kTextTopInset, m_text.c_str(), static_cast<int>(m_text.size()));
}

CaptionImageNames CaptionImageNamesFor(int hitCode) {
    switch (hitCode) {
    case kHitClose:
        return {L"IDB_CLOSE_BUTTON_NORMAL", L"IDB_CLOSE_BUTTON_OVER", L"IDB_CLOSE_BUTTON_DOWN"};
    case kHitMaximize:
        return {L"IDB_MAX_BUTTON_NORMAL", L"IDB_MAX_BUTTON_OVER", L"IDB_MAX_BUTTON_DOWN"};
    case kHitMinimize:
        return {L"IDB_MINI_BUTTON_NORMAL", L"IDB_MINI_BUTTON_OVER", L"IDB_MINI_BUTTON_DOWN"};
    case kHitAbout:
        return {L"IDB_ABOUT_BUTTON_NORMAL", L"IDB_ABOUT_BUTTON_OVER", L"IDB_ABOUT_BUTTON_DOWN"};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

}  // namespace ZelGui
