/*
 * This implements the picture control. ApplyXmlAttributes reads the column count and loads the
 * named PNG. Each paint asks PictureStrips for the strips that fall inside the DC's clip box
 * horizontally, then draws each strip from the image at its position.
 */
#include "zelgui/controls/win/static_picture.h"

#include "zelgui/controls/picture_strips.h"
#include "zelgui/controls/text_control_attrs.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

void CZelGuiStaticPicture::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    const ZelPictureAttrs attrs = ReadPictureAttrs(reader);
    m_horCount = attrs.horCount;
    LoadPngImage(attrs.image, m_image);
}

void CZelGuiStaticPicture::DoPaint(HDC dc) {
    // An image that was not found leaves the DC untouched.
    if (m_image.IsNull()) return;
    RECT client{};
    GetClientRect(m_hWnd, &client);
    RECT clip{};
    // A clip box that cannot be read draws nothing. Otherwise the clip's left and right bound the
    // strips to draw.
    if (GetClipBox(dc, &clip) == ERROR) return;
    for (const ZelPictureStrip& strip :
         PictureStrips(client.right, client.bottom, m_horCount, {clip.left, clip.right})) {
        DrawImagePart(dc, m_image.GetHandle(), strip.x, 0, strip.sourceX + strip.width, strip.height, strip.sourceX, 0);
    }
}

BOOL CZelGuiStaticPicture::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    // Only WM_PAINT is handled here; every other message is left to the default procedure.
    if (message != WM_PAINT) return FALSE;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hWnd, &paint);
    DoPaint(dc);
    EndPaint(hWnd, &paint);
    result = 0;
    return TRUE;
}

}  // namespace ZelGui
