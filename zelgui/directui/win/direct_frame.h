// CZelGuiDirectFrame: a windowless one-pixel rounded frame; with any corner
// direction but "rounded top" it lies at the device context's origin, as the
// skin expects. Owns nothing between paints; GDI failures draw nothing.
#pragma once

#include "zelgui/directui/win/direct_ui_base.h"

namespace ZelGui {

struct DirectFrameSettings {
    COLORREF lineColor = 0;
    int cornerSize = 2;
    int cornerDirection = 2;
};

class CZelGuiDirectFrame : public CZelGuiDirectUIBase {
public:
    explicit CZelGuiDirectFrame(std::wstring name = {}, const RECT& rect = {}, DirectFrameSettings settings = {});

    int LoadFromXml(CZelGuiXmlWin& reader) override;
    void Draw(HDC dc) override;

private:
    DirectFrameSettings m_settings;
};

}  // namespace ZelGui
