// CZelHtmlLineBuilder: measured runs and rules on lines, aligned within each
// line box and across the text, and the link areas they make. Owns the
// display list it builds until Finish hands it over; cannot fail.
#pragma once

#include <vector>

#include "zelgui/directui/text_extent.h"
#include "zelgui/html/html_display_list.h"

namespace ZelGui {

constexpr int kLineGapPixels = 5;    // added below every line
constexpr int kTabWidthPixels = 32;  // tab stops from the left of the text area

struct ZelHtmlLink {
    ZelLinkKind kind = ZelLinkKind::kHref;
    std::wstring target;
};

class CZelHtmlLineBuilder {
public:
    explicit CZelHtmlLineBuilder(int wrapWidth) : m_wrapWidth(wrapWidth) {}

    bool LineEmpty() const { return m_lineItems.empty(); }
    // Room left on the line; unbounded without wrapping.
    int RoomLeft() const;
    int PenX() const { return m_penX; }

    void AddRun(ZelHtmlRun run, const TextExtent& extent, ZelHorizontalAlign align, ZelVerticalAlign verticalAlign);
    void AddRule(int width, int height, ZelColor color);
    void Tab(int count);
    // Closes the line; the pen moves down count times the tallest item, plus
    // the gap: an empty line adds the gap alone.
    void BreakLine(int count);

    ZelHtmlDisplayList Finish(const std::vector<ZelHtmlLink>& links);

private:
    struct ItemRef {
        bool isRule;
        size_t index;
        ZelVerticalAlign verticalAlign;
        int ascent;
    };
    struct Line {
        std::vector<ItemRef> items;
        int width;
        ZelHorizontalAlign align;
    };

    ZelRect& RectOf(const ItemRef& item);
    void AddItem(const ItemRef& item, const ZelRect& rect, ZelHorizontalAlign align);
    void PlaceVertically(const ItemRef& item);
    void AlignLines();
    void CollectLinkAreas(const std::vector<ZelHtmlLink>& links);
    void MeasureExtent();

    int m_wrapWidth;
    int m_penX = 0;
    int m_lineTop = 0;
    int m_lineHeight = 0;
    // Of the baseline-aligned items on the line: the tallest part above the
    // baseline and the deepest below it.
    int m_lineAscent = 0;
    int m_lineDescent = 0;
    ZelHorizontalAlign m_lineAlign = ZelHorizontalAlign::kLeft;
    std::vector<ItemRef> m_lineItems;
    std::vector<Line> m_lines;
    ZelHtmlDisplayList m_list;
};

}  // namespace ZelGui
