// The caption frame's fixed geometry: the non-client sizes, the client
// rectangle inside a window rectangle, the parts of the window region and
// the icon rectangle. Pure arithmetic on window coordinates; never fails.
#pragma once

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

constexpr int kCaptionHeight = 24;
constexpr int kFrameThickness = 1;  // left, right and bottom
constexpr int kIconLeft = 6;
constexpr int kIconTop = 4;
constexpr int kCaptionIconSize = 16;

// The window's client rectangle for a proposed window rectangle (same coordinates).
ZelRect CaptionClientRect(const ZelRect& window);

// The window region is the union of both parts; only the top corners come out round.
struct CaptionRegionParts {
    ZelRect rounded;
    int cornerSize = 0;
    ZelRect square;
};
CaptionRegionParts CaptionRegionOf(int windowWidth, int windowHeight);

ZelRect CaptionIconRect(int smallIconWidth, int smallIconHeight);

// Where the title starts: after the icon, or at 10 when the window has none.
int CaptionTitleLeft(bool hasIcon, int smallIconWidth);

}  // namespace ZelGui
