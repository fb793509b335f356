/*
 * Reads a window's text, at most maxLength characters, into a buffer one longer for the
 * terminator, then trims it to the count actually copied.
 */
#include "zelgui/controls/win/window_text.h"

#include <algorithm>

namespace ZelGui {

std::wstring WindowText(HWND window, size_t maxLength) {
    const size_t length = std::min(static_cast<size_t>(GetWindowTextLengthW(window)), maxLength);
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace ZelGui
