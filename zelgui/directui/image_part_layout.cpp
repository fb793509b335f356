/*
 * Resolves one DrawImagePart request into a single copy. A size of 0 takes the image's, any size
 * is capped at the image, and then the source offset is subtracted. A negative offset or a
 * non-positive result gives nothing.
 */
#include "zelgui/directui/image_part_layout.h"

#include <algorithm>

namespace ZelGui {

namespace {

int PartExtent(int requested, int imageExtent, int sourceOffset) {
    // Example: requested 600, image 550 and offset 50 give min(600, 550) - 50 = 500.
    const int whole = requested == 0 ? imageExtent : requested;
    return std::min(whole, imageExtent) - sourceOffset;
}

}  // namespace

std::optional<ImageCopy> ResolveImagePart(const ImagePartRequest& request, int imageWidth, int imageHeight) {
    if (request.sourceLeft < 0 || request.sourceTop < 0) return std::nullopt;
    const int width = PartExtent(request.width, imageWidth, request.sourceLeft);
    const int height = PartExtent(request.height, imageHeight, request.sourceTop);
    if (width <= 0 || height <= 0) return std::nullopt;
    return ImageCopy{request.x, request.y, request.sourceLeft, request.sourceTop, width, height};
}

}  // namespace ZelGui
