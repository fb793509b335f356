/*
 * Trims the unwanted characters from both ends; a text made only of them comes back empty.
 */
#include "zelgui/html/html_text.h"

namespace ZelGui {

std::wstring TrimHtmlText(const std::wstring& text, const wchar_t* unwanted) {
    const size_t first = text.find_first_not_of(unwanted);
    if (first == std::wstring::npos) return std::wstring();
    return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

}  // namespace ZelGui
