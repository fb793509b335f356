// The vertical gradient's bands, decided without drawing: 256 bands, band i
// covering rows floor(i*h/256) .. floor((i+1)*h/256) in the colour
// start + (end - start) * i / 256 per channel, so the last band stops one
// step short of the end colour. Colours are 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <vector>

namespace ZelGui {

constexpr int kGradientBands = 256;

struct GradientBand {
    int top;
    int bottom;  // exclusive; equal to top for a band that has no row
    uint32_t color;
};

std::vector<GradientBand> GradientBandsFor(int height, uint32_t startColor, uint32_t endColor);

}  // namespace ZelGui
