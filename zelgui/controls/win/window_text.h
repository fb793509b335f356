// A window's text, cut to the length its painter reads. An invalid window
// gives an empty text; nothing is owned.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace ZelGui {

std::wstring WindowText(HWND window, size_t maxLength = SIZE_MAX);

}  // namespace ZelGui
