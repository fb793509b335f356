// Which of an image button's images are drawn, in which order, and which of
// its two text colours the caption takes, decided from the button's state
// alone. A plain decision: nothing owned, nothing to fail.
#pragma once

#include <vector>

namespace ZelGui {

enum class ZelButtonImage { kNormal, kDown, kOver, kIcon };

struct ZelButtonState {
    bool hover = false;
    bool mouseDown = false;
    bool latched = false;
    bool checkBoxMode = false;
    bool checked = false;
};

struct ZelButtonLook {
    std::vector<ZelButtonImage> images;  // bottom to top; empty slots are skipped by the drawer
    bool activeTextColor = false;        // the hovered-or-pressed colour
};

bool IsPressedLook(const ZelButtonState& state);
ZelButtonLook LookOf(const ZelButtonState& state);

}  // namespace ZelGui
