// Markup text to display list: tag effects on a stack of states, word wrap,
// line boxes, link areas. Pure; measuring is the caller's callback. Never
// fails: unknown tags and styles are passed over.
#pragma once

#include <functional>
#include <string>

#include "zelgui/directui/text_extent.h"
#include "zelgui/html/html_display_list.h"
#include "zelgui/html/html_style.h"
#include "zelgui/html/html_style_sheet.h"

namespace ZelGui {

using ZelMeasureText = std::function<TextExtent(const ZelHtmlFont& font, const std::wstring& text)>;

struct ZelHtmlLayoutOptions {
    int wrapWidth = 0;  // 0: no wrapping
    int hoveredLink = kNoLink;
    ZelStyleContext style;
    ZelMeasureText measure;
};

ZelHtmlDisplayList LayoutHtml(const std::wstring& markup, const CZelHtmlStyleSheet& sheet,
                              const ZelHtmlLayoutOptions& options);

}  // namespace ZelGui
