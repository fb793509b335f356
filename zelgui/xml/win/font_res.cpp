/*
 * Creates GDI fonts from parsed font descriptions and keeps their handles by case-sensitive name,
 * resolving an empty name to "Default" on lookup.
 */
#include "zelgui/xml/win/font_res.h"

namespace ZelGui {

HFONT CreateFontFromData(const ZelFontData& data) {
    // Zero-initialised, so every LOGFONT field not set below is 0, and the face name is always
    // NUL-terminated.
    LOGFONTW font = {};
    font.lfHeight = data.height;
    font.lfWidth = data.width;
    font.lfWeight = data.weight;
    font.lfItalic = data.italic;
    font.lfUnderline = data.underline;
    font.lfCharSet = data.charset;
    // Copies at most LF_FACESIZE - 1 characters, so a longer face name is cut short and the final
    // zero remains.
    data.face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return ::CreateFontIndirectW(&font);
}

void CZelGuiFontRes::AddFonts(const std::map<std::wstring, ZelFontData>& descriptions) {
    for (const auto& [name, data] : descriptions) {
        // A description that GDI refuses is skipped. A name that is already present is overwritten
        // with the new handle.
        if (HFONT font = CreateFontFromData(data)) m_fonts[name] = font;
    }
}

HFONT CZelGuiFontRes::Find(const std::wstring& name) const {
    const auto found = m_fonts.find(name.empty() ? L"Default" : name);
    return found == m_fonts.end() ? nullptr : found->second;
}

}  // namespace ZelGui
