/*
 * Centres the measured text rectangle in the client rectangle and, for a caption under an icon,
 * then moves it only vertically so its bottom ends kCaptionGapUnderIcon above the client's bottom.
 */
#include "zelgui/controls/caption_placement.h"

namespace ZelGui {
namespace {

ZelRect Offset(const ZelRect& rect, ZelLong dx, ZelLong dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

ZelRect PlaceCaption(const ZelRect& client, const ZelRect& measured, bool underIcon) {
    const ZelLong widthGap = (client.right - client.left) - (measured.right - measured.left);
    const ZelLong heightGap = (client.bottom - client.top) - (measured.bottom - measured.top);
    const ZelRect centred = Offset(measured, widthGap / 2, heightGap / 2);
    if (!underIcon) return centred;
    // Client height 80 with text 16 tall: the centred bottom is 48, so the shift is 80 - 48 - 4 =
    // 28 and the caption ends at 76.
    return Offset(centred, 0, client.bottom - centred.bottom - kCaptionGapUnderIcon);
}

}  // namespace ZelGui
