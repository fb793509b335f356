/*
 * Picks the colour button's inner mark by priority, and lightens a colour through a round trip
 * into hue, lightness and saturation. LightenColor converts with ToHls, rounds each component to a
 * 0-255 step, raises the lightness, and rebuilds the colour with FromHls.
 */
#include "zelgui/controls/color_button_look.h"

#include <algorithm>
#include <cmath>

namespace ZelGui {
namespace {

struct Hls {
    double hue;  // 0-1 of a turn
    double lightness;
    double saturation;
};

// Gives a channel as a 0-1 fraction, with red in the low byte and blue in the third, the
// 0x00BBGGRR layout.
double Channel(ZelDword color, int shift) { return ((color >> shift) & 0xFF) / 255.0; }

Hls ToHls(ZelDword color) {
    const double r = Channel(color, 0), g = Channel(color, 8), b = Channel(color, 16);
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double spread = high - low;
    // Greys have no hue or saturation; both come back as 0.
    if (spread == 0) return {0, lightness, 0};
    const double saturation = lightness <= 0.5 ? spread / (high + low) : spread / (2 - high - low);
    // The hue sector follows the largest channel, checked red first and then green, so ties go to
    // red.
    double hue = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    hue /= 6;
    if (hue < 0) hue += 1;
    return {hue, lightness, saturation};
}

double HueToChannel(double p, double q, double hue) {
    if (hue < 0) hue += 1;
    if (hue > 1) hue -= 1;
    if (hue < 1.0 / 6) return p + (q - p) * 6 * hue;
    if (hue < 0.5) return q;
    if (hue < 2.0 / 3) return p + (q - p) * (2.0 / 3 - hue) * 6;
    return p;
}

// Clamps before scaling so out-of-range channels saturate at 0 or 255, then rounds to nearest.
ZelDword Byte(double channel) { return static_cast<ZelDword>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

ZelDword FromHls(const Hls& hls) {
    if (hls.saturation == 0) {
        const ZelDword grey = Byte(hls.lightness);
        return grey | grey << 8 | grey << 16;
    }
    const double q = hls.lightness < 0.5 ? hls.lightness * (1 + hls.saturation)
                                         : hls.lightness + hls.saturation - hls.lightness * hls.saturation;
    const double p = 2 * hls.lightness - q;
    // Red takes the hue a third of a turn ahead and blue a third behind.
    return Byte(HueToChannel(p, q, hls.hue + 1.0 / 3)) | Byte(HueToChannel(p, q, hls.hue)) << 8 |
           Byte(HueToChannel(p, q, hls.hue - 1.0 / 3)) << 16;
}

}  // namespace

ZelColorButtonMark ColorButtonMarkOf(const ZelColorButtonState& state) {
    // Pushed outranks tracking, which outranks focus; the disabled flag is not read.
    if (state.pushed) return ZelColorButtonMark::kPushedFocusRect;
    if (state.tracking) return ZelColorButtonMark::kHotFrame;
    if (state.focused) return ZelColorButtonMark::kFocusFrame;
    return ZelColorButtonMark::kNone;
}

ZelDword LightenColor(ZelDword color, int percent) {
    // Hue, lightness and saturation are each held on a 0-255 scale; lightness
    // is stepped there with integer division.
    const Hls exact = ToHls(color);
    const long hue = std::lround(exact.hue * 255);
    const long lightness = std::lround(exact.lightness * 255);
    const long saturation = std::lround(exact.saturation * 255);
    // Integer arithmetic truncates: lightness 128 at 80 percent adds 127 * 80 / 100 = 101, giving
    // 229.
    const long lighter = lightness + (255 - lightness) * percent / 100;
    return FromHls({hue / 255.0, lighter / 255.0, saturation / 255.0});
}

}  // namespace ZelGui
