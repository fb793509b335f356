/*
 * Decides a window point's caption hit code: the first button holding it, then the icon as system
 * menu, then the caption band.
 */
#include "zelgui/caption/caption_hit_test.h"

#include "zelgui/caption/caption_button_layout.h"
#include "zelgui/caption/caption_geometry.h"

namespace ZelGui {

// Half-open: the left and top edges count, the right and bottom edges do not, so neighbouring
// buttons share an edge without overlap.
bool RectHolds(const ZelRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

std::optional<int> CaptionHitTest(const std::vector<CaptionHitTarget>& buttons, const ZelRect& iconRect, int x,
                                  int y) {
    for (const CaptionHitTarget& button : buttons) {
        // The first matching button in vector order wins. Buttons with kHitNone are passed over,
        // so their area falls through to the caption.
        if (button.hitCode != kHitNone && RectHolds(button.rect, x, y)) return button.hitCode;
    }
    if (RectHolds(iconRect, x, y)) return kHitSysMenu;
    // Any x in the band counts, including points past the last button.
    if (y >= 0 && y < kCaptionHeight) return kHitCaption;
    return std::nullopt;
}

}  // namespace ZelGui
