// How DrawTextWrapped cuts a text: whole, or into lines of as many characters
// as full-width characters fit the rectangle, each line lower by the measured
// height plus 4. Pure; measuring is the caller's callback. Never fails.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "zelgui/xml/zel_types.h"
#include "zelgui/directui/text_extent.h"

namespace ZelGui {

struct WrappedTextLine {
    size_t first = 0;
    size_t count = 0;
    int top = 0;
};

inline bool operator==(const WrappedTextLine& a, const WrappedTextLine& b) {
    return a.first == b.first && a.count == b.count && a.top == b.top;
}

constexpr int kWrappedLineGap = 4;

// Lines of |perLine| characters; once fewer remain, they make the last line,
// which is empty when the text divides evenly. A |perLine| of 0 gives the
// whole text as one line rather than an endless run of empty ones.
std::vector<WrappedTextLine> CutIntoLines(size_t textLength, size_t perLine, int top, int lineStep);

// |measureFullWidthCharacter| is asked only when the text is not single-line.
// When not one character fits (or it measures 0 wide) the text is laid out
// whole, once: the drawing's own clipping then shows what fits.
std::vector<WrappedTextLine> LayoutWrappedText(size_t textLength, const ZelRect& rect, bool singleLine,
                                               const std::function<TextExtent()>& measureFullWidthCharacter);

}  // namespace ZelGui
