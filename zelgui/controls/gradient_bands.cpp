/*
 * Splits a height into 256 bands whose row ranges come from scaled integer division, and colours
 * each band by per-channel linear interpolation truncated toward zero.
 */
#include "zelgui/controls/gradient_bands.h"

namespace ZelGui {
namespace {

uint32_t Channel(uint32_t color, int shift) { return (color >> shift) & 0xFF; }

uint32_t BandColor(uint32_t start, uint32_t end, int band) {
    uint32_t color = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = Channel(start, shift);
        const double to = Channel(end, shift);
        // For a red channel rising from 0 to 255, band 255 gives 255 * 255 / 256 = 254.004,
        // truncated to 254, one short of the end.
        const auto value = static_cast<uint32_t>(from + (to - from) * band / kGradientBands);
        color |= value << shift;
    }
    return color;
}

}  // namespace

std::vector<GradientBand> GradientBandsFor(int height, uint32_t startColor, uint32_t endColor) {
    std::vector<GradientBand> bands;
    if (height <= 0) return bands;
    bands.reserve(kGradientBands);
    for (int band = 0; band < kGradientBands; ++band) {
        // 64-bit products keep band * height from overflowing; with fewer than 256 rows, many
        // bands get a top equal to their bottom.
        const int top = static_cast<int>(int64_t(band) * height / kGradientBands);
        const int bottom = static_cast<int>(int64_t(band + 1) * height / kGradientBands);
        bands.push_back({top, bottom, BandColor(startColor, endColor, band)});
    }
    return bands;
}

}  // namespace ZelGui
