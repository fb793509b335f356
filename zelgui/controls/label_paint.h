// Where a skinned label paints, decided from its client rectangle and paint
// style alone: the gradient area, the one-pixel lines of frame and rules, and
// the text rectangle. A plain decision: nothing owned, nothing to fail.
#pragma once

#include <cstdint>
#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

// A line drawn from (x0, y0) up to, not including, (x1, y1).
struct ZelLine {
    ZelLong x0, y0, x1, y1;
};

struct ZelLabelPaint {
    bool gradient = false;
    ZelRect area;  // the client rectangle less its last row
    std::vector<ZelLine> lines;
    ZelRect text;
};

ZelLabelPaint PlanLabelPaint(const ZelRect& client, int32_t paintStyle);

}  // namespace ZelGui
