// The number and colour notations of layout XML, read from attribute text.
// Pure functions; unreadable text gives 0 or, for colours, false (the caller
// keeps its previous value).
#pragma once

#include <cstdint>
#include <string>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

// Signed decimal: leading white space and sign, stops at the first
// non-digit, saturates at the 32-bit limits, no digits give 0.
int32_t ParseDecimalInt(const std::wstring& text);

// Style word: "0x"/"0X" and hexadecimal, or signed decimal keeping the low 32 bits.
ZelDword ParseStyleWord(const std::wstring& text);

// Layout coordinates are held within this many pixels of the origin: far
// beyond any screen, and small enough that the drawing code's own sums (an
// edge plus a frame's corner, a width plus a margin) cannot overflow.
constexpr int32_t kFarthestLayoutPixel = 1 << 24;

// A coordinate (an edge, or an origin plus an extent) held within the bound.
int32_t LayoutCoordinate(int64_t coordinate);

// Colour " 0x %x ": an empty text is black; false when the scan fails.
bool ParseColor(const std::wstring& text, ZelDword& colour);

}  // namespace ZelGui
