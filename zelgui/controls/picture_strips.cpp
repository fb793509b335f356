#include "zelgui/controls/picture_strips.h"

#include <algorithm>

namespace ZelGui {

// A strip outside the client area or the clip box cannot show, so the count
// is cut there: HorCount="2147483647" costs no more than the window is wide.
std::vector<ZelPictureStrip> PictureStrips(ZelLong clientWidth, ZelLong clientHeight, int32_t horCount,
                                           ZelVisibleColumns visible) {
    if (horCount <= 0) return {{0, 0, clientWidth, clientHeight}};
    const ZelLong first = std::max<ZelLong>(visible.left, 0);
    const ZelLong end = std::min<ZelLong>({static_cast<ZelLong>(horCount), clientWidth, visible.right});
    std::vector<ZelPictureStrip> strips;
    for (ZelLong x = first; x < end; ++x) strips.push_back({x, 0, 1, clientHeight});
    return strips;
}

}  // namespace ZelGui
