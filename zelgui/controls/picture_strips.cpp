#include "zelgui/controls/picture_strips.h"

namespace ZelGui {

std::vector<ZelPictureStrip> PictureStrips(ZelLong clientWidth, ZelLong clientHeight, int32_t horCount) {
    if (horCount <= 0) return {{0, 0, clientWidth, clientHeight}};
    std::vector<ZelPictureStrip> strips;
    for (ZelLong x = 0; x < horCount; ++x) strips.push_back({x, 0, 1, clientHeight});
    return strips;
}

}  // namespace ZelGui
