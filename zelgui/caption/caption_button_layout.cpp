#include "zelgui/caption/caption_button_layout.h"

#include <algorithm>

namespace ZelGui {

namespace {

// A text button wider than any screen, or buttons lined up beyond it, cannot
// show; holding widths and offsets here keeps a layout's Width="2147483647"
// from overflowing the placement sums.
constexpr int kWidestTextButton = 1 << 16;
constexpr int kFarthestOffset = 1 << 24;

CaptionButtonInfo SystemButton(int hitCode, uint32_t command) {
    CaptionButtonInfo button;
    button.hitCode = hitCode;
    button.command = command;
    return button;
}

// One axis: anchored at the far edge it counts back from it, else forward from 0.
void PlaceAxis(bool farAnchored, int extent, int offset, int size, int& low, int& high) {
    if (farAnchored) {
        high = extent - offset;
        low = high - size;
    } else {
        low = offset;
        high = low + size;
    }
}

}  // namespace

std::vector<CaptionButtonInfo> CaptionImageButtonKinds(uint32_t style, bool about) {
    std::vector<CaptionButtonInfo> kinds;
    if (style & (kStyleSysMenu | kStyleMaximizeBox | kStyleMinimizeBox)) {
        kinds.push_back(SystemButton(kHitClose, kSysCommandClose));
        if (style & kStyleMaximizeBox) kinds.push_back(SystemButton(kHitMaximize, kSysCommandMaximize));
        if (style & kStyleMinimizeBox) kinds.push_back(SystemButton(kHitMinimize, kSysCommandMinimize));
    }
    if (about) kinds.push_back(SystemButton(kHitAbout, kHitAbout));
    return kinds;
}

CaptionButtonInfo CaptionTextButtonInfo(int itemId, int width) {
    CaptionButtonInfo button = SystemButton(itemId, static_cast<uint32_t>(itemId));
    button.width = std::clamp(width, 0, kWidestTextButton);
    button.height = kTextButtonHeight;
    return button;
}

void LineUpCaptionButtons(std::vector<CaptionButtonInfo>& buttons) {
    int offset = kCloseButtonInset;
    for (CaptionButtonInfo& button : buttons) {
        button.offsetX = offset;
        button.offsetY = 0;
        offset = std::min(offset + button.width, kFarthestOffset);
    }
}

ZelRect PlaceCaptionButton(const CaptionButtonInfo& button, int windowWidth, int windowHeight) {
    ZelRect rect;
    PlaceAxis((button.anchors & kAnchorRight) != 0, windowWidth, button.offsetX, button.width, rect.left, rect.right);
    PlaceAxis((button.anchors & kAnchorBottom) != 0, windowHeight, button.offsetY, button.height, rect.top,
              rect.bottom);
    return rect;
}

}  // namespace ZelGui
