/*
 * Places measured items on lines from left to right. AddRun and AddRule append a run or a rule to
 * the display list, record an ItemRef (the list kind plus an index) on the current line and move
 * the pen right; Tab moves the pen to a later tab stop. Items sit at y 0 until BreakLine shifts
 * each one to the line's top by its vertical alignment and moves the line top down. Finish closes
 * the last line, shifts every line horizontally, merges link pieces into areas and measures the
 * whole, all on the final rectangles.
 */
#include "zelgui/html/html_line_builder.h"

#include <algorithm>
#include <climits>

namespace ZelGui {

namespace {

// No screen shows a pixel this far out, nor an item this large; holding pen
// positions and item sizes under these keeps absurd markup (a rule of
// 2147483647 pixels, a thousand breaks in a row) from overflowing.
constexpr int kFarthestPixel = 1 << 24;
constexpr int kLargestItem = 1 << 16;

// Callers widen to long long first, so sums that would overflow int are clamped instead.
int Bounded(long long position) {
    return static_cast<int>(std::clamp<long long>(position, -kFarthestPixel, kFarthestPixel));
}

// Negative widths and heights become 0.
int ItemExtent(int extent) { return std::clamp(extent, 0, kLargestItem); }

}  // namespace

// A wrap width of 0 or less means no wrapping; otherwise the result goes negative once the pen
// passes the width.
int CZelHtmlLineBuilder::RoomLeft() const { return m_wrapWidth > 0 ? m_wrapWidth - m_penX : INT_MAX; }

// Items refer to the list by index, so an ItemRef stays valid while the runs and rules vectors
// grow.
ZelRect& CZelHtmlLineBuilder::RectOf(const ItemRef& item) {
    return item.isRule ? m_list.rules[item.index].rect : m_list.runs[item.index].rect;
}

// A line takes the alignment of its first item, so "<center>x</center>" centres x.
// Baseline items share one baseline, so the line holds the tallest ascent
// above it and the deepest descent below it.
void CZelHtmlLineBuilder::AddItem(const ItemRef& item, const ZelRect& rect, ZelHorizontalAlign align) {
    if (m_lineItems.empty()) m_lineAlign = align;
    RectOf(item) = rect;
    m_lineItems.push_back(item);
    m_penX = Bounded(rect.right);
    if (item.verticalAlign == ZelVerticalAlign::kBaseline) {
        m_lineAscent = std::max(m_lineAscent, item.ascent);
        m_lineDescent = std::max(m_lineDescent, rect.Height() - item.ascent);
    }
    // Worked example: baseline items with ascents 10 and 6 in heights 13 and 12 give an ascent of
    // 10 and a descent of 6, so the line is 16 tall although no item is taller than 13.
    m_lineHeight = std::max({m_lineHeight, rect.Height(), m_lineAscent + m_lineDescent});
}

void CZelHtmlLineBuilder::AddRun(ZelHtmlRun run, const TextExtent& extent, ZelHorizontalAlign align,
                                 ZelVerticalAlign verticalAlign) {
    m_list.runs.push_back(std::move(run));
    const int height = ItemExtent(extent.height);
    // An ascent of 0 or less puts the baseline at the item's bottom; capping the ascent at the
    // height keeps the descent from going negative.
    const int ascent = extent.ascent > 0 ? std::min(extent.ascent, height) : height;
    AddItem({false, m_list.runs.size() - 1, verticalAlign, ascent},
            {m_penX, 0, m_penX + ItemExtent(extent.width), height}, align);
}

void CZelHtmlLineBuilder::AddRule(int width, int height, ZelColor color) {
    width = ItemExtent(width);
    height = ItemExtent(height);
    // The rule is pushed with an empty rect, which AddItem fills in once the ItemRef points at it.
    m_list.rules.push_back({{}, color});
    // A rule sits at the line top, counts its full height as its ascent and is always
    // left-aligned.
    AddItem({true, m_list.rules.size() - 1, ZelVerticalAlign::kTop, height}, {m_penX, 0, m_penX + width, height},
            ZelHorizontalAlign::kLeft);
}

void CZelHtmlLineBuilder::Tab(int count) {
    // Moves to the next stop past the current one, count times: a pen at 40 goes to 64 with count
    // 1 and to 96 with count 2, and a pen already at 64 moves to 96.
    m_penX = Bounded((static_cast<long long>(m_penX) / kTabWidthPixels + count) * kTabWidthPixels);
}

void CZelHtmlLineBuilder::PlaceVertically(const ItemRef& item) {
    ZelRect& rect = RectOf(item);
    const int spare = m_lineHeight - rect.Height();
    int offset = 0;
    switch (item.verticalAlign) {
        case ZelVerticalAlign::kTop:
            break;
        case ZelVerticalAlign::kCenter:
            offset = spare / 2;
            break;
        case ZelVerticalAlign::kBaseline:
            // Lines the item's baseline up with the line's: an item with ascent 10 on a line with
            // ascent 16 moves down 6.
            offset = m_lineAscent - item.ascent;
            break;
        case ZelVerticalAlign::kBottom:
            offset = spare;
            break;
    }
    rect.top += m_lineTop + offset;
    rect.bottom += m_lineTop + offset;
}

void CZelHtmlLineBuilder::BreakLine(int count) {
    // This must run before the line values below are reset, because each placement reads them.
    for (const ItemRef& item : m_lineItems) PlaceVertically(item);
    // An empty line records nothing but still moves the line top. The line's width is the position
    // where the pen stopped.
    if (!m_lineItems.empty()) m_lines.push_back({std::move(m_lineItems), m_penX, m_lineAlign});
    // Gives the moved-from vector a known empty state for the next line.
    m_lineItems.clear();
    // A height of 16 with count 2 moves the top by 16*2+5 = 37; count 0 adds only the gap.
    m_lineTop = Bounded(static_cast<long long>(m_lineTop) + static_cast<long long>(count) * m_lineHeight +
                        kLineGapPixels);
    m_lineHeight = 0;
    m_lineAscent = 0;
    m_lineDescent = 0;
    m_penX = 0;
}

// Without wrapping, lines align within the widest line.
void CZelHtmlLineBuilder::AlignLines() {
    int alignWidth = m_wrapWidth;
    if (alignWidth <= 0) {
        for (const Line& line : m_lines) alignWidth = std::max(alignWidth, line.width);
    }
    for (const Line& line : m_lines) {
        // Floored at 0 so that a line wider than the area is not pushed left.
        const int spare = std::max(alignWidth - line.width, 0);
        // Justify, like left, gets no shift.
        const int shift = line.align == ZelHorizontalAlign::kRight    ? spare
                          : line.align == ZelHorizontalAlign::kCenter ? spare / 2
                                                                      : 0;
        for (const ItemRef& item : line.items) {
            RectOf(item).left += shift;
            RectOf(item).right += shift;
        }
    }
}

// Neighbouring pieces of one link on one line make one area.
void CZelHtmlLineBuilder::CollectLinkAreas(const std::vector<ZelHtmlLink>& links) {
    for (const Line& line : m_lines) {
        // Reset for each line, so a link that wraps over two lines makes two areas.
        int previousLink = kNoLink;
        for (const ItemRef& item : line.items) {
            // Rules carry no link, so a rule splits the neighbouring pieces of a link.
            const int linkIndex = item.isRule ? kNoLink : m_list.runs[item.index].linkIndex;
            const ZelRect& rect = RectOf(item);
            if (linkIndex != kNoLink && linkIndex == previousLink) {
                ZelRect& area = m_list.links.back().rect;
                area = {std::min(area.left, rect.left), std::min(area.top, rect.top), std::max(area.right, rect.right),
                        std::max(area.bottom, rect.bottom)};
            } else if (linkIndex != kNoLink && linkIndex < static_cast<int>(links.size())) {
                m_list.links.push_back({rect, links[linkIndex].kind, links[linkIndex].target, linkIndex});
            }
            previousLink = linkIndex;
        }
    }
}

void CZelHtmlLineBuilder::MeasureExtent() {
    for (const Line& line : m_lines) {
        for (const ItemRef& item : line.items) {
            // The extent is one past the farthest right edge and one past the farthest bottom
            // edge.
            m_list.width = std::max(m_list.width, RectOf(item).right + 1);
            m_list.height = std::max(m_list.height, RectOf(item).bottom + 1);
        }
    }
}

ZelHtmlDisplayList CZelHtmlLineBuilder::Finish(const std::vector<ZelHtmlLink>& links) {
    // Closes the pending line, after which each step relies on the one before: aligning moves the
    // placed items, and both the link areas and the extents read the aligned rects. The list is
    // moved out, so Finish comes last.
    BreakLine(1);
    AlignLines();
    CollectLinkAreas(links);
    MeasureExtent();
    return std::move(m_list);
}

}  // namespace ZelGui
