/*
 * Computes the caption frame's fixed rectangles from a window's size or rectangle. These are the
 * client area inside the 24-pixel caption and one-pixel borders, the two parts whose union is the
 * window region, and where the icon and title sit.
 */
#include "zelgui/caption/caption_geometry.h"

namespace ZelGui {

namespace {

constexpr int kRegionCornerSize = 2;
constexpr int kRegionRoundedDepth = 40;
constexpr int kTitleGapAfterIcon = 7 + 4;
constexpr int kTitleLeftWithoutIcon = 10;

}  // namespace

ZelRect CaptionClientRect(const ZelRect& window) {
    return {window.left + kFrameThickness, window.top + kCaptionHeight, window.right - kFrameThickness,
            window.bottom - kFrameThickness};
}

CaptionRegionParts CaptionRegionOf(int windowWidth, int windowHeight) {
    // The rounded part reaches 40 down, but the square part begins at the caption's 24, so the
    // square part covers the rounded part's lower corners.
    return {{0, 0, windowWidth + 1, kRegionRoundedDepth}, kRegionCornerSize,
            {0, kCaptionHeight, windowWidth, windowHeight}};
}

ZelRect CaptionIconRect(int smallIconWidth, int smallIconHeight) {
    return {kIconLeft, kIconTop, kIconLeft + smallIconWidth, kIconTop + smallIconHeight};
}

int CaptionTitleLeft(bool hasIcon, int smallIconWidth) {
    return hasIcon ? smallIconWidth + kTitleGapAfterIcon : kTitleLeftWithoutIcon;
}

}  // namespace ZelGui
