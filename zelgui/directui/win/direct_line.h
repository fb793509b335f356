// CZelGuiDirectLine: a windowless line from its rectangle's top-left to its
// bottom-right corner with a pen of the given style, width and colour.
// Owns nothing between paints; a pen that cannot be made draws nothing.
#pragma once

#include "zelgui/directui/win/direct_ui_base.h"

namespace ZelGui {

struct DirectLineSettings {
    COLORREF lineColor = 0;
    int penStyle = PS_SOLID;
    int penWidth = 1;
};

class CZelGuiDirectLine : public CZelGuiDirectUIBase {
public:
    explicit CZelGuiDirectLine(std::wstring name = {}, const RECT& rect = {}, DirectLineSettings settings = {});

    int LoadFromXml(CZelGuiXmlWin& reader) override;
    void Draw(HDC dc) override;

private:
    DirectLineSettings m_settings;
};

}  // namespace ZelGui
