/*
 * Sizes a tooltip by splitting its text at each line feed, measuring every piece with the caller's
 * callback, and adding the fixed margins.
 */
#include "zelgui/controls/tip_size.h"

#include <algorithm>

namespace ZelGui {

TextExtent TipSizeFor(const std::wstring& text, int lineHeight, const LineWidthMeasure& measureLine) {
    std::wstring plain = text;
    plain.erase(std::remove(plain.begin(), plain.end(), L'\r'), plain.end());
    int widest = 0;
    int lines = 0;
    size_t start = 0;
    while (true) {
        const size_t end = plain.find(L'\n', start);
        // On the last piece end is npos, so end - start wraps and substr takes the rest of the
        // string. A trailing line feed therefore still counts one empty line.
        widest = std::max(widest, measureLine(plain.substr(start, end - start)));
        ++lines;
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return {widest + kTipExtraWidth, lineHeight * lines + kTipExtraHeight};
}

}  // namespace ZelGui
