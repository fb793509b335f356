/*
 * Draws an element's image, loaded by name from the layout, as the parts that ImageElementParts
 * computes from the element rectangle, copy count, source offset, image width and the context's
 * clip box. Each part then goes to DrawImagePart. Nothing shows until LoadFromXml or Image() has
 * provided an image.
 */
#include "zelgui/directui/win/direct_image.h"

#include "zelgui/directui/image_element_layout.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

CZelGuiDirectImage::CZelGuiDirectImage(std::wstring name, const RECT& rect, DirectImageSettings settings)
    : CZelGuiDirectUIBase(std::move(name), rect), m_settings(settings) {}

int CZelGuiDirectImage::LoadFromXml(CZelGuiXmlWin& reader) {
    CZelGuiDirectUIBase::LoadFromXml(reader);
    std::wstring imageName;
    reader.GetStringAttr(L"Image", imageName);
    LoadPngImage(imageName, m_image);
    reader.GetIntAttr(L"SrcLeft", m_settings.sourceLeft);
    reader.GetIntAttr(L"SrcTop", m_settings.sourceTop);
    reader.GetIntAttr(L"HorCount", m_settings.horizontalCount);
    return 1;
}

void CZelGuiDirectImage::Draw(HDC dc) {
    if (m_image.IsNull()) return;
    const ImageElementPlacement placement{ToZelRect(m_rect), m_settings.horizontalCount, m_settings.sourceLeft,
                                          m_settings.sourceTop};
    RECT clip{};
    // Without a clip box there is nothing to bound the parts by, so the paint is skipped.
    if (GetClipBox(dc, &clip) == ERROR) return;
    for (const ImagePartRequest& part : ImageElementParts(placement, m_image.GetWidth(), ToZelRect(clip))) {
        DrawImagePart(dc, m_image.GetHandle(), part.x, part.y, part.width, part.height, part.sourceLeft,
                      part.sourceTop);
    }
}

}  // namespace ZelGui
