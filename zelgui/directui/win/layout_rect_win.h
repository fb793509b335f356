// Conversions between the portable layout rectangle and the GDI RECT, the
// one seam between the layout decisions and the drawing. Cannot fail.
#pragma once

#include <windows.h>

#include "zelgui/directui/layout_rect.h"

namespace ZelGui {

inline LayoutRect ToLayoutRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

inline RECT ToRect(const LayoutRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace ZelGui
