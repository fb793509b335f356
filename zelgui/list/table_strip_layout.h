// The table strip's item model without a window: item texts, the selected
// item, item rectangles laid left to right from measured text widths, and
// hit-testing. Owns its texts; indices out of range select and find nothing.
#pragma once

#include <string>
#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

constexpr int kNoTableItem = -1;
// Room on either side of an item's measured text.
constexpr int kTableItemPadding = 8;

class ZelTableStrip {
public:
    int AddItem(const std::wstring& text);
    int Count() const { return static_cast<int>(m_texts.size()); }
    const std::wstring& Text(int index) const { return m_texts[static_cast<size_t>(index)]; }

    int Selected() const { return m_selected; }
    // False when nothing changed (out of range or already selected).
    bool Select(int index);

    // One measured text width per item, in order; every item is as high as the client.
    void Layout(const std::vector<int>& textWidths, const ZelRect& client);
    const std::vector<ZelRect>& ItemRects() const { return m_rects; }
    // kNoTableItem when the point is on no item; right and bottom edges are outside.
    int HitTest(int x, int y) const;

private:
    std::vector<std::wstring> m_texts;
    std::vector<ZelRect> m_rects;
    int m_selected = kNoTableItem;
};

}  // namespace ZelGui
