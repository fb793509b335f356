// Lengths of the markup ("10pt", "65%", "+2", "3"; whole numbers only) turned
// into pixels against the current value and the device. Pure; what cannot be
// read as a number counts as 0.
#pragma once

#include <string>

namespace ZelGui {

struct ZelLengthDevice {
    int pixelsPerInch = 96;  // vertical
    int xHeight = 0;         // of "x" in the current font
};

enum class ZelLengthUse { kPlain, kFontSize };

// A bare 1 to 7 used as a font size picks from the classic size ladder.
int ParseHtmlLength(const std::wstring& text, int current, const ZelLengthDevice& device,
                    ZelLengthUse use = ZelLengthUse::kPlain);

}  // namespace ZelGui
