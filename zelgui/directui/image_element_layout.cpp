#include "zelgui/directui/image_element_layout.h"

namespace ZelGui {

namespace {

// The largest coordinate GDI accepts; copies starting past it cannot show, and
// stopping there keeps a silly count in a layout from filling the memory.
constexpr long long kLastVisibleCoordinate = (1 << 27) - 1;

}  // namespace

std::vector<ImagePartRequest> ImageElementParts(const ImageElementPlacement& placement, int imageWidth) {
    const LayoutRect& rect = placement.rect;
    if (placement.horizontalCount <= 0) {
        return {{rect.left, rect.top, rect.Width(), rect.Height(), placement.sourceLeft, placement.sourceTop}};
    }
    std::vector<ImagePartRequest> parts;
    if (imageWidth <= 0) return parts;
    for (long long copy = 0, x = rect.left; copy < placement.horizontalCount && x <= kLastVisibleCoordinate;
         ++copy, x += imageWidth) {
        parts.push_back({static_cast<int>(x), rect.top, 0, 0, placement.sourceLeft, placement.sourceTop});
    }
    return parts;
}

}  // namespace ZelGui
