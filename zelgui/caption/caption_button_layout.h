// Which caption buttons a window gets, how they line up right to left from
// the close button, and where an anchored button lands in a window of a
// given size. Pure arithmetic on window coordinates; never fails.
#pragma once

#include <cstdint>
#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

// Hit codes are the system's own where one exists, so default handling understands them.
constexpr int kHitNone = 0;
constexpr int kHitCaption = 2;
constexpr int kHitSysMenu = 3;
constexpr int kHitMinimize = 8;
constexpr int kHitMaximize = 9;
constexpr int kHitClose = 20;
constexpr int kHitAbout = 2000;

constexpr uint32_t kSysCommandMinimize = 0xF020;
constexpr uint32_t kSysCommandMaximize = 0xF030;
constexpr uint32_t kSysCommandClose = 0xF060;

constexpr int kAnchorLeft = 1;
constexpr int kAnchorTop = 2;
constexpr int kAnchorRight = 4;
constexpr int kAnchorBottom = 8;

// The window style bits that decide the buttons.
constexpr uint32_t kStyleSysMenu = 0x00080000;
constexpr uint32_t kStyleMaximizeBox = 0x00010000;
constexpr uint32_t kStyleMinimizeBox = 0x00020000;

constexpr int kCloseButtonInset = 7;
constexpr int kTextButtonHeight = 18;

struct CaptionButtonInfo {
    int hitCode = kHitNone;
    uint32_t command = 0;
    int anchors = kAnchorRight | kAnchorTop;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// The image buttons (close, maximise, minimise, About) in creation order, sizes still 0.
std::vector<CaptionButtonInfo> CaptionImageButtonKinds(uint32_t style, bool about);

CaptionButtonInfo CaptionTextButtonInfo(int itemId, int width);

// Each button's right edge at the previous one's left edge; the first sits
// at the close button's inset even when there is no close button.
void LineUpCaptionButtons(std::vector<CaptionButtonInfo>& buttons);

ZelRect PlaceCaptionButton(const CaptionButtonInfo& button, int windowWidth, int windowHeight);

}  // namespace ZelGui
