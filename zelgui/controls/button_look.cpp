/*
 * Turns a button's state into its image layers, normal first and icon last with hover and down
 * between, and picks the active text colour when hovered, latched, or a checked box in check-box
 * mode.
 */
#include "zelgui/controls/button_look.h"

namespace ZelGui {

bool IsPressedLook(const ZelButtonState& state) {
    return state.latched || (state.checkBoxMode && state.checked);
}

ZelButtonLook LookOf(const ZelButtonState& state) {
    const bool pressed = IsPressedLook(state);
    ZelButtonLook look;
    look.images.push_back(ZelButtonImage::kNormal);
    if (state.hover) look.images.push_back(ZelButtonImage::kOver);
    // Holding the mouse adds the down image without the active text colour.
    if (state.mouseDown || pressed) look.images.push_back(ZelButtonImage::kDown);
    look.images.push_back(ZelButtonImage::kIcon);
    look.activeTextColor = state.hover || pressed;
    return look;
}

}  // namespace ZelGui
