// Where one image part lands: turns the arguments of DrawImagePart into the
// source and destination of a single same-size copy, cut to the image.
// Pure arithmetic; an empty part comes back as "nothing to copy".
#pragma once

#include <optional>

namespace ZelGui {

// The arguments of DrawImagePart; a width or height of 0 means the image's.
struct ImagePartRequest {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceLeft = 0;
    int sourceTop = 0;
};

struct ImageCopy {
    int destX = 0;
    int destY = 0;
    int sourceX = 0;
    int sourceY = 0;
    int width = 0;
    int height = 0;
};

inline bool operator==(const ImageCopy& a, const ImageCopy& b) {
    return a.destX == b.destX && a.destY == b.destY && a.sourceX == b.sourceX && a.sourceY == b.sourceY &&
           a.width == b.width && a.height == b.height;
}

// The part is (width - source left) x (height - source top); a part reaching
// past the image is cut at its edge, because the blending copy refuses a
// source rectangle outside the bitmap and would then draw nothing at all.
std::optional<ImageCopy> ResolveImagePart(const ImagePartRequest& request, int imageWidth, int imageHeight);

}  // namespace ZelGui
