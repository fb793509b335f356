// The rounded-frame shape as two parts whose union is framed: a rounded
// rectangle with c x c corner ellipses and a plain rectangle. Pure
// arithmetic, never fails; any direction but "rounded top" rounds the bottom.
#pragma once

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

constexpr int kRoundedTop = 1;

struct RoundedFrameShape {
    ZelRect rounded;
    int cornerSize = 0;
    ZelRect square;
};

// A rounded-bottom shape sits at the device context's origin, whatever the
// rectangle's left and top: frames and borders of the skin depend on it.
RoundedFrameShape RoundedFrameShapeOf(const ZelRect& rect, int cornerSize, int direction);

}  // namespace ZelGui
