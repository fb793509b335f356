// DrawTextWrapped: draws a text in a rectangle, whole or cut into lines of as
// many characters as full-width characters fit, transparently, in a colour
// and font (none: the selected one). The device context comes back as it was.
#pragma once

#include <windows.h>

#include <string>

namespace ZelGui {

// |format| is a set of DT_ flags; DT_SINGLELINE draws the text whole.
void DrawTextWrapped(const RECT& rect, HDC dc, const std::wstring& text, COLORREF color, HFONT font, UINT format);

}  // namespace ZelGui
