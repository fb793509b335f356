// A picture of a window as a person sees it: the screen's pixels under the
// window, with every child control and windowless element, saved as PNG
// through GDI+. The caller keeps the window, shown and painted on top; false
// when the picture cannot be taken or the file cannot be written.
#pragma once

#include <windows.h>

#include <string>

namespace zorview {

bool SaveWindowShot(HWND window, const std::wstring& pngPath);

}  // namespace zorview
