#include "zelgui/controls/win/static_picture.h"

#include "zelgui/controls/picture_strips.h"
#include "zelgui/controls/text_control_attrs.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/wnd/win/control_factory.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

std::unique_ptr<CZelGuiStaticPicture> CZelGuiStaticPicture::CreateFromXml(const CZelGuiXmlElement& element,
                                                                          HWND parent, UINT idOverride) {
    auto picture = std::make_unique<CZelGuiStaticPicture>();
    if (!picture->Create(element, parent, idOverride)) return nullptr;
    CZelGuiXmlWin reader;
    reader.SetXmlElement(element);
    const ZelPictureAttrs attrs = ReadPictureAttrs(reader);
    picture->m_horCount = attrs.horCount;
    LoadPngImage(attrs.image, picture->m_image);
    return picture;
}

void CZelGuiStaticPicture::DoPaint(HDC dc) {
    if (m_image.IsNull()) return;
    RECT client{};
    GetClientRect(m_hWnd, &client);
    RECT clip{};
    if (GetClipBox(dc, &clip) == ERROR) return;
    for (const ZelPictureStrip& strip :
         PictureStrips(client.right, client.bottom, m_horCount, {clip.left, clip.right})) {
        DrawImagePart(dc, m_image.GetHandle(), strip.x, 0, strip.sourceX + strip.width, strip.height, strip.sourceX, 0);
    }
}

BOOL CZelGuiStaticPicture::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_PAINT) return FALSE;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hWnd, &paint);
    DoPaint(dc);
    EndPaint(hWnd, &paint);
    result = 0;
    return TRUE;
}

void RegisterStaticPicture() { RegisterControlCreator(L"CZelGuiXmlPicture", &CreateControlFromXml<CZelGuiStaticPicture>); }

}  // namespace ZelGui
