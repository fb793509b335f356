// CZelGuiDirectRect: a windowless titled group frame: a plain or rounded-top
// outline with a white-backed blue title. The title font (the skin's Default)
// belongs to the global resources; without it the selected font is used.
#pragma once

#include <string>

#include "zelgui/directui/win/direct_ui_base.h"

namespace ZelGui {

struct DirectRectSettings {
    std::wstring caption;
    COLORREF lineColor = 0;
    int cornerFlag = 0;
    HFONT font = nullptr;
};

class CZelGuiDirectRect : public CZelGuiDirectUIBase {
public:
    explicit CZelGuiDirectRect(std::wstring name = {}, const RECT& rect = {}, DirectRectSettings settings = {});

    int LoadFromXml(CZelGuiXmlWin& reader) override;
    void Draw(HDC dc) override;

private:
    void DrawOutline(HDC dc, bool rounded, const RECT& outline) const;
    void DrawTitle(HDC dc, RECT title) const;

    DirectRectSettings m_settings;
};

}  // namespace ZelGui
