/*
 * Creates one GDI font per font description on first request, caches it, and deletes every cached
 * font when the cache is destroyed.
 */
#include "zelgui/html/win/html_font_cache.h"

#include "zelgui/xml/font_data.h"

namespace ZelGui {
namespace {

HFONT CreateHtmlFont(const ZelHtmlFont& font) {
    LOGFONTW logical = {};
    logical.lfHeight = font.height;  // positive: the cell height
    logical.lfWeight = font.weight;
    logical.lfItalic = font.italic;
    logical.lfUnderline = font.underline;
    logical.lfStrikeOut = font.strikeout;
    logical.lfCharSet = DEFAULT_CHARSET;
    // copy writes no terminator, so the zeroed LOGFONT must supply it.
    font.face.copy(logical.lfFaceName, kMaxFaceLength);
    return ::CreateFontIndirectW(&logical);
}

}  // namespace

CZelHtmlFontCache::~CZelHtmlFontCache() {
    for (const auto& entry : m_fonts) {
        if (entry.second) ::DeleteObject(entry.second);
    }
}

HFONT CZelHtmlFontCache::Get(const ZelHtmlFont& font) {
    const auto found = m_fonts.find(font);
    if (found != m_fonts.end()) return found->second;
    // A failed creation is stored as null too, so it is not retried on later calls.
    return m_fonts[font] = CreateHtmlFont(font);
}

}  // namespace ZelGui
