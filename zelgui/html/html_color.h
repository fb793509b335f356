// Colour values of the markup: "#rrggbb", numbers taken as COLORREF values
// (0x00BBGGRR), the 140 CSS colour names and 28 system colour names, the
// latter resolved by the caller's callback. Unreadable values give no colour.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ZelGui {

using ZelColor = uint32_t;  // 0x00BBGGRR

constexpr ZelColor MakeZelColor(int red, int green, int blue) {
    return static_cast<ZelColor>(red | (green << 8) | (blue << 16));
}

// Indexes of the system colours as the platform numbers them (COLOR_WINDOWTEXT = 8, ...).
using ZelSystemColors = std::function<ZelColor(int systemColorIndex)>;

// Names are looked up exactly as written: "Blue" and "#abc" are no colour.
std::optional<ZelColor> ParseHtmlColor(const std::wstring& value, const ZelSystemColors& systemColors);

}  // namespace ZelGui
