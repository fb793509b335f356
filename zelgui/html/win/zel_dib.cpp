/*
 * Wraps a 32-bit top-down DIB section selected into its own memory DC, used as an off-screen
 * surface that other DCs copy to and from with BitBlt. The constructor creates both objects, the
 * destructor unselects and deletes them, and a failed creation leaves IsValid false so both copies
 * do nothing.
 */
#include "zelgui/html/win/zel_dib.h"

namespace ZelGui {

CZelDib::CZelDib(int width, int height) : m_dc(::CreateCompatibleDC(nullptr)), m_width(width), m_height(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down: row 0 is the top of the image, as in screen
    // coordinates.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // A zero or negative size, or a failed memory DC, leaves m_bitmap null.
    if (m_dc && width > 0 && height > 0) {
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    }
    // The DC's original bitmap is kept so the destructor can select it back before deleting this
    // one; GDI cannot delete a bitmap still selected into a DC.
    if (m_bitmap) m_previous = ::SelectObject(m_dc, m_bitmap);
}

CZelDib::~CZelDib() {
    if (m_previous) ::SelectObject(m_dc, m_previous);
    if (m_bitmap) ::DeleteObject(m_bitmap);
    if (m_dc) ::DeleteDC(m_dc);
}

void CZelDib::CopyTo(HDC target, int x, int y) const {
    if (IsValid()) ::BitBlt(target, x, y, m_width, m_height, m_dc, 0, 0, SRCCOPY);
}

void CZelDib::CopyFrom(HDC source, int x, int y) {
    if (IsValid()) ::BitBlt(m_dc, 0, 0, m_width, m_height, source, x, y, SRCCOPY);
}

}  // namespace ZelGui
