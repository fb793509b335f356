// Where the control draws its laid-out text: the wrap width from the window
// style and margins, the alignment bits resolved against the style, and the
// text rectangle in the client area. Pure; sizes are clamped, never fail.
#pragma once

#include <cstdint>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

// Alignment bits of the control: 0 in either pair means "from the window style".
constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 2;
constexpr int kAlignCenter = 3;
constexpr int kAlignHorizontalMask = 3;
constexpr int kAlignTop = 4;
constexpr int kAlignBottom = 8;
constexpr int kAlignMiddle = 12;
constexpr int kAlignVerticalMask = 12;
constexpr int kAlignDefault = kAlignCenter | kAlignMiddle;

// Static-control style bits the placement reads (same values as the platform's).
constexpr uint32_t kStaticCenter = 0x1;
constexpr uint32_t kStaticRight = 0x2;
constexpr uint32_t kStaticTypeMask = 0x3;
constexpr uint32_t kStaticNoWrapMask = 0x0C;
constexpr uint32_t kStaticCenterImage = 0x200;

struct ZelHtmlPlacementInput {
    ZelRect client;
    uint32_t style = 0;
    int alignment = kAlignDefault;
    int horizontalMargin = 0;
    int verticalMargin = 0;
};

// 0 (no wrapping) when the style has a bit of 0x0C.
int HtmlWrapWidth(const ZelHtmlPlacementInput& input);

ZelRect PlaceHtmlText(const ZelHtmlPlacementInput& input, int layoutWidth, int layoutHeight);

}  // namespace ZelGui
