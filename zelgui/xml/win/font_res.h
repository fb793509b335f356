// CZelGuiFontRes: the GDI fonts of the "Fonts" section by case-sensitive
// name. Its fonts are never deleted: windows keep using them until the
// process ends. A font that GDI refuses is simply not listed.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "zelgui/xml/font_data.h"

namespace ZelGui {

HFONT CreateFontFromData(const ZelFontData& data);

class CZelGuiFontRes {
public:
    void AddFonts(const std::map<std::wstring, ZelFontData>& descriptions);
    HFONT Find(const std::wstring& name) const;

private:
    std::map<std::wstring, HFONT> m_fonts;
};

}  // namespace ZelGui
