// The rectangle notation read into a Win32 RECT (Left/Top required, Width and
// Height added when present); RECT stays untouched when Left or Top is absent.
#pragma once

#include <windows.h>

#include "zelgui/xml/xml_object.h"

namespace ZelGui {

int GetRectAttr(CZelGuiXmlObject& reader, RECT& rect);

}  // namespace ZelGui
