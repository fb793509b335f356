// CZelGuiDirectText: a windowless text drawn with DrawTextWrapped. The font
// belongs to the global resources (they outlive every dialog), not to the
// element; a font name that is not listed draws with the one already selected.
#pragma once

#include <string>

#include "zelgui/directui/win/direct_ui_base.h"

namespace ZelGui {

struct DirectTextSettings {
    std::wstring text;
    HFONT font = nullptr;
    COLORREF textColor = 0;
    DWORD textFormat = 0;
};

class CZelGuiDirectText : public CZelGuiDirectUIBase {
public:
    explicit CZelGuiDirectText(std::wstring name = {}, const RECT& rect = {}, DirectTextSettings settings = {});

    int LoadFromXml(CZelGuiXmlWin& reader) override;
    void Draw(HDC dc) override;

private:
    DirectTextSettings m_settings;
};

}  // namespace ZelGui
