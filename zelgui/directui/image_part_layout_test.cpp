/*
 * Table tests of ResolveImagePart against a 550 x 400 image, plus an image with no pixels, where
 * nothing can be copied.
 */
#include "zelgui/directui/image_part_layout.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

struct PartCase {
    const char* name;
    ImagePartRequest request;
    std::optional<ImageCopy> expected;
};

// A 550 x 400 image, the size of the main dialog's banner.
const PartCase kPartCases[] = {
    {"zero size means the image's, less the offset", {0, 0, 0, 0, 1, 16}, ImageCopy{0, 0, 1, 16, 549, 384}},
    {"given size less the offset", {5, 7, 100, 50, 10, 20}, ImageCopy{5, 7, 10, 20, 90, 30}},
    {"width only", {0, 0, 30, 0, 0, 0}, ImageCopy{0, 0, 0, 0, 30, 400}},
    {"larger than the image is cut at its edge", {0, 0, 600, 500, 50, 0}, ImageCopy{0, 0, 50, 0, 500, 400}},
    {"offset swallows the width", {0, 0, 10, 0, 10, 0}, std::nullopt},
    {"offset past the image", {0, 0, 0, 0, 551, 0}, std::nullopt},
    {"negative offset", {0, 0, 0, 0, -1, 0}, std::nullopt},
    {"negative size", {0, 0, -5, 10, 0, 0}, std::nullopt},
};

TEST(ImagePartLayoutTest, ResolvesTheCopy) {
    for (const PartCase& c : kPartCases) {
        // Traced: zero size with offset (1, 16) gives 550-1 = 549 by 400-16 = 384. Width 10 at
        // offset 10 gives 0 and offset 551 gives -1, both nothing. A width of -5 stays -5 after
        // the cap, so it gives nothing too.
        EXPECT_EQ(ResolveImagePart(c.request, 550, 400), c.expected) << c.name;
    }
}

TEST(ImagePartLayoutTest, EmptyImageHasNothingToCopy) {
    EXPECT_EQ(ResolveImagePart({0, 0, 0, 0, 0, 0}, 0, 0), std::nullopt);
    // The requested width 10 is capped to the image's 0, so the width is 0 and there is nothing to
    // copy.
    EXPECT_EQ(ResolveImagePart({0, 0, 10, 10, 0, 0}, 0, 10), std::nullopt);
}

}  // namespace
}  // namespace ZelGui
