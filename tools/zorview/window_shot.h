// A picture of a window as the window draws itself (PrintWindow), saved as
// PNG through GDI+. The caller keeps the window; false when the picture
// cannot be taken or the file cannot be written.
#pragma once

#include <windows.h>

#include <string>

namespace zorview {

bool SaveWindowShot(HWND window, const std::wstring& pngPath);

}  // namespace zorview
