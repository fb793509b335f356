/*
 * Computes where wrapped lines start and how many characters each holds, without drawing.
 * LayoutWrappedText chooses between one whole line and cutting, taking the characters per line
 * from the rectangle width divided by one measured character's width. CutIntoLines then steps
 * through the text.
 */
#include "zelgui/directui/wrapped_text_layout.h"

#include <climits>

namespace ZelGui {

std::vector<WrappedTextLine> CutIntoLines(size_t textLength, size_t perLine, int top, int lineStep) {
    if (perLine == 0) return {{0, textLength, top}};
    std::vector<WrappedTextLine> lines;
    size_t first = 0;
    // textLength - first cannot underflow, because first grows by perLine only while at least
    // perLine characters remain.
    for (; textLength - first >= perLine; first += perLine, top += lineStep) {
        lines.push_back({first, perLine, top});
        // Lines past the last pixel coordinate cannot show.
        if (lineStep > 0 && top > INT_MAX - lineStep) return lines;
    }
    lines.push_back({first, textLength - first, top});
    return lines;
}

std::vector<WrappedTextLine> LayoutWrappedText(size_t textLength, const ZelRect& rect, bool singleLine,
                                               const std::function<TextExtent()>& measureFullWidthCharacter) {
    const std::vector<WrappedTextLine> whole{{0, textLength, rect.top}};
    if (singleLine) return whole;
    const TextExtent character = measureFullWidthCharacter();
    if (character.width <= 0 || rect.Width() <= 0) return whole;
    // Example: a width of 125 over characters 12 wide gives 10 per line, since the division
    // truncates.
    const size_t perLine = static_cast<size_t>(rect.Width() / character.width);
    if (textLength <= perLine) return whole;
    return CutIntoLines(textLength, perLine, rect.top, character.height + kWrappedLineGap);
}

}  // namespace ZelGui
