/*
 * Holds the strip's item texts and selection, and lays items out side by side from widths measured
 * elsewhere. Layout rebuilds the rectangles from scratch on each call. HitTest reads only those
 * rectangles, so it reflects the last Layout and not the texts added since then.
 */
#include "zelgui/list/table_strip_layout.h"

namespace ZelGui {

int ZelTableStrip::AddItem(const std::wstring& text) {
    // The returned index is the new item's position, which is Count() - 1 after the push.
    m_texts.push_back(text);
    return Count() - 1;
}

bool ZelTableStrip::Select(int index) {
    // Refusing the current selection lets callers act only on a real change.
    if (index < 0 || index >= Count() || index == m_selected) return false;
    m_selected = index;
    return true;
}

void ZelTableStrip::Layout(const std::vector<int>& textWidths, const ZelRect& client) {
    // One rectangle is built per given width. The rectangle count follows textWidths, not the
    // number of texts.
    m_rects.clear();
    int left = client.left;
    for (int width : textWidths) {
        // Padding goes on both sides. Example: left 5 and width 30 give right 5 + 30 + 16 = 51,
        // where the next item starts.
        const int right = left + width + 2 * kTableItemPadding;
        m_rects.push_back({left, client.top, right, client.bottom});
        left = right;
    }
}

int ZelTableStrip::HitTest(int x, int y) const {
    for (size_t i = 0; i < m_rects.size(); ++i) {
        const ZelRect& r = m_rects[i];
        // Left and top are inside, right and bottom outside, so a point on a shared edge belongs
        // to the item on the right.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return static_cast<int>(i);
    }
    return kNoTableItem;
}

}  // namespace ZelGui
