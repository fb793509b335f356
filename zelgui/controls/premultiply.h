// Premultiplies 32-bit pixels (0xAARRGGBB) in place: each colour channel
// times alpha / 255 in integers, the form per-pixel alpha blending expects.
// The caller owns the pixels; nothing can fail.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelGui {

void PremultiplyAlpha(uint32_t* pixels, size_t count);

}  // namespace ZelGui
