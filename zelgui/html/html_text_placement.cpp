/*
 * Resolves the control's alignment bits against its static style and places the laid-out text box
 * inside the client rectangle. HtmlWrapWidth gives the width the layout wraps to. PlaceHtmlText
 * clamps the layout size to the client, starts the box at the margins, then moves it for right,
 * centre, bottom or middle.
 */
#include "zelgui/html/html_text_placement.h"

#include <algorithm>

namespace ZelGui {
namespace {

int HorizontalAlignment(const ZelHtmlPlacementInput& input) {
    // Any nonzero pair of bits wins; only 0 falls back to the style.
    const int bits = input.alignment & kAlignHorizontalMask;
    if (bits) return bits;
    switch (input.style & kStaticTypeMask) {
        case kStaticCenter:
            return kAlignCenter;
        case kStaticRight:
            return kAlignRight;
        default:
            return kAlignLeft;
    }
}

int VerticalAlignment(const ZelHtmlPlacementInput& input) {
    const int bits = input.alignment & kAlignVerticalMask;
    if (bits) return bits;
    return (input.style & kStaticCenterImage) ? kAlignMiddle : kAlignTop;
}

}  // namespace

int HtmlWrapWidth(const ZelHtmlPlacementInput& input) {
    if (input.style & kStaticNoWrapMask) return 0;
    // The extra pixel comes off too: a 280-wide client with margin 4 wraps at 280 - 8 - 1 = 271.
    return input.client.Width() - 2 * input.horizontalMargin - 1;
}

ZelRect PlaceHtmlText(const ZelHtmlPlacementInput& input, int layoutWidth, int layoutHeight) {
    const ZelRect& client = input.client;
    const int width = std::min(layoutWidth, client.Width());
    const int height = std::min(layoutHeight, client.Height());
    int x = client.left + input.horizontalMargin;
    if (HorizontalAlignment(input) == kAlignRight) x = client.right - width - input.horizontalMargin;
    // Centring ignores the margin: width 200 in a client from 10 to 290 starts at 10 + (290 - 200
    // - 10) / 2 = 50.
    if (HorizontalAlignment(input) == kAlignCenter) x = client.left + (client.right - width - client.left) / 2;
    int y = client.top + input.verticalMargin;
    if (VerticalAlignment(input) == kAlignBottom) y = client.bottom - input.verticalMargin - height;
    if (VerticalAlignment(input) == kAlignMiddle) y = client.top + (client.bottom - height - client.top) / 2;
    return {x, y, x + width, y + height};
}

}  // namespace ZelGui
