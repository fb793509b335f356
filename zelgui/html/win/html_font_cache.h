// CZelHtmlFontCache: the GDI fonts of the markup's font descriptions, made
// on first use and kept until the cache is destroyed (it owns and deletes
// them). A font GDI refuses comes back null; drawing then keeps the DC's font.
#pragma once

#include <windows.h>

#include <map>

#include "zelgui/html/html_state.h"

namespace ZelGui {

class CZelHtmlFontCache {
public:
    CZelHtmlFontCache() = default;
    ~CZelHtmlFontCache();
    CZelHtmlFontCache(const CZelHtmlFontCache&) = delete;
    CZelHtmlFontCache& operator=(const CZelHtmlFontCache&) = delete;

    HFONT Get(const ZelHtmlFont& font);

private:
    std::map<ZelHtmlFont, HFONT> m_fonts;
};

}  // namespace ZelGui
