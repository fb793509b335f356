#include "zelgui/directui/rounded_frame_layout.h"

namespace ZelGui {

namespace {

// Depth of the rounded band and the square band's overlap into it.
constexpr int kRoundedBand = 20;
constexpr int kBandOverlap = 10;

}  // namespace

RoundedFrameShape RoundedFrameShapeOf(const ZelRect& rect, int cornerSize, int direction) {
    if (direction == kRoundedTop) {
        return {{rect.left, rect.top, rect.right + 1, rect.top + kRoundedBand},
                cornerSize,
                {rect.left, rect.top + kBandOverlap, rect.right, rect.bottom}};
    }
    const int width = rect.Width();
    const int height = rect.Height();
    return {{0, kBandOverlap, width + 1, height}, cornerSize, {0, 0, width, kRoundedBand}};
}

}  // namespace ZelGui
