/*
 * Builds the check box glyph from the client rectangle: a kCheckBoxSize square at the client's
 * left edge, colours chosen by enabled state, and, only when checked, seven three-pixel tick
 * columns offset from the box's top-left.
 */
#include "zelgui/controls/check_glyph.h"

namespace ZelGui {
namespace {

constexpr ZelDword kEnabledPen = 0x0080511C;
constexpr ZelDword kEnabledBrush = 0x00FDFDFD;
constexpr ZelDword kEnabledTick = 0x0021A121;
constexpr ZelDword kDisabledPen = 0x00BBC8CA;
constexpr ZelDword kDisabledBrush = 0x00FFFFFF;
constexpr ZelDword kDisabledTick = 0x00BBC8CA;

// First tick row of columns 3..9 of the box; each column is three pixels tall.
constexpr ZelLong kTickFirstColumn = 3;
constexpr ZelLong kTickTops[] = {5, 6, 7, 6, 5, 4, 3};
constexpr ZelLong kTickHeight = 3;

}  // namespace

ZelCheckGlyph CheckGlyphOf(const ZelRect& client, bool enabled, bool checked) {
    // Half the client height minus 7, counted from 0 rather than from client.top: height 20 gives
    // 3, heights 12 and 13 both give -1.
    const ZelLong top = (client.bottom - client.top) / 2 - 7;
    const ZelLong left = client.left;
    ZelCheckGlyph glyph{{left, top, left + kCheckBoxSize, top + kCheckBoxSize},
                        enabled ? kEnabledPen : kDisabledPen,
                        enabled ? kEnabledBrush : kDisabledBrush,
                        enabled ? kEnabledTick : kDisabledTick,
                        {}};
    if (!checked) return glyph;
    ZelLong x = left + kTickFirstColumn;
    for (ZelLong row : kTickTops) {
        // The column at x covers rows top + row through top + row + 2; the first sits at box
        // column 3, rows 5 to 7.
        glyph.tick.push_back({x, top + row, top + row + kTickHeight});
        ++x;
    }
    return glyph;
}

ZelRect CheckCaptionRect(const ZelRect& client) {
    return ZelRect{client.left + kCheckCaptionIndent, client.top, client.right, client.bottom};
}

}  // namespace ZelGui
