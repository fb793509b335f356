// The measured size of a text in pixels, as the drawing side reports it to
// the layout decisions. A plain value: nothing to own, nothing to fail.
#pragma once

namespace ZelGui {

struct TextExtent {
    int width = 0;
    int height = 0;
    int ascent = 0;  // from the top to the baseline; 0 when unknown: the bottom edge
};

}  // namespace ZelGui
