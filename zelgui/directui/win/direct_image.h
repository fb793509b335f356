// CZelGuiDirectImage: a windowless image, once over its rectangle or as
// horizontal copies. The element owns its image and releases it when deleted;
// without an image (a name that is not listed) it is invisible, not failed.
#pragma once

#include "zelgui/directui/win/direct_ui_base.h"
#include "zelgui/xml/win/png_image.h"

namespace ZelGui {

struct DirectImageSettings {
    int horizontalCount = 0;
    int sourceLeft = 0;
    int sourceTop = 0;
};

class CZelGuiDirectImage : public CZelGuiDirectUIBase {
public:
    explicit CZelGuiDirectImage(std::wstring name = {}, const RECT& rect = {}, DirectImageSettings settings = {});

    int LoadFromXml(CZelGuiXmlWin& reader) override;
    void Draw(HDC dc) override;

    // Where the image is loaded or built; the element keeps owning it.
    CZelGuiImage& Image() { return m_image; }

private:
    DirectImageSettings m_settings;
    CZelGuiImage m_image;
};

}  // namespace ZelGui
