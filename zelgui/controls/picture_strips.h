// What a picture control copies from its image: the image 1:1 from its
// top-left corner, or its first pixel column repeated count times from x = 0.
// A plain decision: nothing owned, nothing to fail; never more strips than
// there are visible columns, whatever count a layout asks for.
#pragma once

#include <cstdint>
#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

// A copy of width x height from (sourceX, 0) of the image to (x, 0) of the window.
struct ZelPictureStrip {
    ZelLong x, sourceX, width, height;
};

// The columns [left, right) of the window that can show: the paint's clip box.
struct ZelVisibleColumns {
    ZelLong left, right;
};

std::vector<ZelPictureStrip> PictureStrips(ZelLong clientWidth, ZelLong clientHeight, int32_t horCount,
                                           ZelVisibleColumns visible);

}  // namespace ZelGui
