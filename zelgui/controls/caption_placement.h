// Where an image button's caption goes: the measured text rectangle centred
// in the client rectangle, or, under an icon, ending 4 pixels above the
// bottom edge. A plain decision on rectangles; nothing to fail.
#pragma once

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

constexpr int kCaptionGapUnderIcon = 4;

ZelRect PlaceCaption(const ZelRect& client, const ZelRect& measured, bool underIcon);

}  // namespace ZelGui
