/*
 * Expands an image element into DrawImagePart requests. With no horizontal count it makes one
 * request covering the rectangle. Otherwise it makes one zero-sized request per copy, stepping by
 * the image width and limited to the copies that overlap the visible range. The arithmetic is done
 * in long long, so counts and coordinates near the int limit do not overflow.
 */
#include "zelgui/directui/image_element_layout.h"

#include <algorithm>

namespace ZelGui {

namespace {

// Ceiling division for a positive divisor. C++ division truncates toward zero, which for a
// negative value is already the ceiling: -7 and 3 give -(7/3) = -2; 7 and 3 give (7+2)/3 = 3.
long long CeilDiv(long long value, long long divisor) {
    return value >= 0 ? (value + divisor - 1) / divisor : -((-value) / divisor);
}

}  // namespace

std::vector<ImagePartRequest> ImageElementParts(const ImageElementPlacement& placement, int imageWidth,
                                                const ZelRect& visible) {
    const ZelRect& rect = placement.rect;
    if (placement.horizontalCount <= 0) {
        return {{rect.left, rect.top, rect.Width(), rect.Height(), placement.sourceLeft, placement.sourceTop}};
    }
    std::vector<ImagePartRequest> parts;
    // A width of 0 or less would divide by zero or never step, and an element starting at or below
    // the clip's bottom cannot show, so both give no parts.
    if (imageWidth <= 0 || rect.top >= visible.bottom) return parts;
    // Copy i covers [left + i * width, left + (i + 1) * width); only those
    // meeting [visible.left, visible.right) are made.
    const long long left = rect.left;
    // The first copy is the smallest i with left + (i+1)*width > visible.left. With left 7, width
    // 10 and visible.left 17 this is ceil(1/10) = 1, a copy at 17; copy 0 ends exactly at 17 and
    // is dropped.
    const long long first = std::max(0LL, CeilDiv(visible.left - left - imageWidth + 1, imageWidth));
    // Copies starting before visible.right are kept: with left 7, width 10 and right 40,
    // ceil(33/10) = 4 gives copies 0 through 3, capped by the count.
    const long long end = std::min<long long>(placement.horizontalCount, CeilDiv(visible.right - left, imageWidth));
    for (long long copy = first; copy < end; ++copy) {
        parts.push_back({static_cast<int>(left + copy * imageWidth), rect.top, 0, 0, placement.sourceLeft,
                         placement.sourceTop});
    }
    return parts;
}

}  // namespace ZelGui
