/*
 * Scales the three low bytes of each pixel by the top byte over 255, using truncating integer
 * division, and keeps alpha as it was.
 */
#include "zelgui/controls/premultiply.h"

namespace ZelGui {

void PremultiplyAlpha(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t alpha = pixels[i] >> 24;
        uint32_t premultiplied = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t channel = (pixels[i] >> shift) & 0xFF;
            premultiplied |= (channel * alpha / 255) << shift;
        }
        pixels[i] = premultiplied;
    }
}

}  // namespace ZelGui
