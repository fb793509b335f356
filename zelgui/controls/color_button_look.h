// How the flat colour button looks in a state: the disabled fill colour (a
// lightened grey), the inner mark of a pushed, hovered or focused button.
// A plain decision: nothing owned, nothing to fail.
#pragma once

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

enum class ZelColorButtonMark { kNone, kPushedFocusRect, kHotFrame, kFocusFrame };

struct ZelColorButtonState {
    bool disabled = false;
    bool pushed = false;
    bool tracking = false;
    bool focused = false;
};

// Meaningless for a disabled button, which is filled instead.
ZelColorButtonMark ColorButtonMarkOf(const ZelColorButtonState& state);

// The colour with its lightness (0-255 scale) moved percent of the way to white;
// hue and saturation kept.
ZelDword LightenColor(ZelDword color, int percent);

}  // namespace ZelGui
