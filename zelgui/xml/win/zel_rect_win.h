// Conversions between the portable rectangle and the GDI RECT, the one seam
// between the layout decisions and the drawing. Cannot fail.
#pragma once

#include <windows.h>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

inline ZelRect ToZelRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

inline RECT ToRect(const ZelRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace ZelGui
