// Where a hyperlink's label sits in its window and how its text is formatted,
// decided from the window style and the measured label alone. A plain
// decision: nothing owned, nothing to fail.
#pragma once

#include <cstdint>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

// DT_WORDBREAK plus DT_CENTER for SS_CENTER or DT_RIGHT for SS_RIGHT.
uint32_t LinkTextFormat(ZelDword windowStyle);

// measured: the label as DT_CALCRECT gave it inside client (left-aligned).
ZelRect PlaceLinkLabel(const ZelRect& client, const ZelRect& measured, ZelDword windowStyle);

}  // namespace ZelGui
