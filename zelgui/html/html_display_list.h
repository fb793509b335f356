// The laid-out markup: positioned text runs, rules and link areas in pixels
// relative to the text area's top left corner. Drawing only paints it, hit
// testing only reads it. A plain value; an empty markup gives an empty list.
#pragma once

#include <string>
#include <vector>

#include "zelgui/xml/zel_types.h"
#include "zelgui/html/html_state.h"

namespace ZelGui {

struct ZelHtmlRun {
    std::wstring text;
    ZelHtmlFont font;
    ZelColor color = 0;
    ZelColor background = 0;
    bool opaqueBackground = false;
    int linkIndex = kNoLink;
    ZelRect rect;
};

struct ZelHtmlRule {
    ZelRect rect;
    ZelColor color = 0;
};

enum class ZelLinkKind { kHref = 1, kMessage = 2 };

// A link that wraps has one area per line, all with the link's index.
struct ZelHtmlLinkArea {
    ZelRect rect;
    ZelLinkKind kind = ZelLinkKind::kHref;
    std::wstring target;
    int index = kNoLink;
};

struct ZelHtmlDisplayList {
    std::vector<ZelHtmlRun> runs;
    std::vector<ZelHtmlRule> rules;
    std::vector<ZelHtmlLinkArea> links;
    int width = 0;  // one pixel beyond the rightmost drawn item
    int height = 0;
};

}  // namespace ZelGui
