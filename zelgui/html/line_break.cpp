/*
 * Decides how many characters of a run go on the current line, measuring only through the caller's
 * prefix-width function. FitRunOnLine tries the whole run first. When that is too wide, it bisects
 * for the longest fitting prefix and walks back to the last break character inside it.
 */
#include "zelgui/html/line_break.h"

#include <algorithm>

namespace ZelGui {
namespace {

// The longest prefix that fits, by bisection: prefix widths never shrink.
size_t LongestFittingPrefix(size_t length, int availableWidth, const ZelPrefixWidth& prefixWidth) {
    size_t fits = 0;
    size_t tooLong = length;
    // fits is a length known to fit and tooLong one known not to. The caller has already found the
    // full length too wide, and 0 is taken to fit without measuring.
    while (tooLong - fits > 1) {
        const size_t middle = fits + (tooLong - fits) / 2;
        if (prefixWidth(middle) <= availableWidth) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return fits;
}

}  // namespace

bool IsLineBreakCharacter(wchar_t c) { return std::wstring(L" -.,!:;)}]?").find(c) != std::wstring::npos; }

size_t FitRunOnLine(const std::wstring& text, int availableWidth, bool lineEmpty, const ZelPrefixWidth& prefixWidth) {
    if (text.empty() || prefixWidth(text.size()) <= availableWidth) return text.size();
    const size_t fits = LongestFittingPrefix(text.size(), availableWidth, prefixWidth);
    // The break character stays on the current line, so the cut falls after it.
    for (size_t breakAfter = fits; breakAfter > 0; --breakAfter) {
        if (IsLineBreakCharacter(text[breakAfter - 1])) return breakAfter;
    }
    // No break fits: an empty line still takes at least one character, so layout always moves
    // forward. A line that already holds text gets 0 back.
    return lineEmpty ? std::max<size_t>(fits, 1) : 0;
}

}  // namespace ZelGui
