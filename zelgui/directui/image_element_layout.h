// The image element's placement: which DrawImagePart calls it makes, one for
// its rectangle or one per horizontal copy that can show. Pure arithmetic,
// never fails; a count of 0 or less means "the rectangle, once".
#pragma once

#include <vector>

#include "zelgui/directui/image_part_layout.h"
#include "zelgui/xml/zel_types.h"

namespace ZelGui {

struct ImageElementPlacement {
    ZelRect rect;
    int horizontalCount = 0;
    int sourceLeft = 0;
    int sourceTop = 0;
};

// Copies step by the full image width even with a source offset set, which
// leaves a gap of the offset's width between them: that is the skin's look.
// Only copies meeting |visible| (the paint's clip box) are made, so the work
// follows the window's pixels, not the layout's count.
std::vector<ImagePartRequest> ImageElementParts(const ImageElementPlacement& placement, int imageWidth,
                                                const ZelRect& visible);

}  // namespace ZelGui
