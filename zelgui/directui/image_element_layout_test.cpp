#include "zelgui/directui/image_element_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

std::vector<int> Lefts(const std::vector<ImagePartRequest>& parts) {
    std::vector<int> lefts;
    for (const ImagePartRequest& part : parts) lefts.push_back(part.x);
    return lefts;
}

struct CountCase {
    int horizontalCount;
    int imageWidth;
    std::vector<int> lefts;
};

TEST(ImageElementLayoutTest, HorizontalCopiesStepByTheImageWidth) {
    const CountCase cases[] = {
        {3, 10, {7, 17, 27}},
        {1, 10, {7}},
        {2, 550, {7, 557}},
        {4, 0, {}},
        {2, -3, {}},
    };
    for (const CountCase& c : cases) {
        const ImageElementPlacement placement{{7, 9, 100, 100}, c.horizontalCount, 2, 3};
        const std::vector<ImagePartRequest> parts = ImageElementParts(placement, c.imageWidth);
        EXPECT_EQ(Lefts(parts), c.lefts) << "count " << c.horizontalCount << ", width " << c.imageWidth;
        for (const ImagePartRequest& part : parts) {
            EXPECT_EQ(part.y, 9);
            EXPECT_EQ(part.width, 0) << "copies take the image's own size";
            EXPECT_EQ(part.height, 0);
            EXPECT_EQ(part.sourceLeft, 2) << "the step stays the full width with an offset";
            EXPECT_EQ(part.sourceTop, 3);
        }
    }
}

TEST(ImageElementLayoutTest, NoCountDrawsTheRectangleOnce) {
    for (int count : {0, -1}) {
        const std::vector<ImagePartRequest> parts = ImageElementParts({{0, 0, 0, 0}, count, 1, 16}, 550);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].x, 0);
        EXPECT_EQ(parts[0].width, 0) << "no Width: the image's";
        EXPECT_EQ(parts[0].height, 0);
        EXPECT_EQ(parts[0].sourceLeft, 1);
        EXPECT_EQ(parts[0].sourceTop, 16);
    }
    const std::vector<ImagePartRequest> sized = ImageElementParts({{4, 5, 34, 25}, 0, 0, 0}, 550);
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0].width, 30);
    EXPECT_EQ(sized[0].height, 20);
}

TEST(ImageElementLayoutTest, AHugeCountStopsWhereNothingCanShow) {
    const std::vector<ImagePartRequest> parts = ImageElementParts({{0, 0, 0, 0}, 2147483647, 0, 0}, 1 << 20);
    ASSERT_FALSE(parts.empty());
    EXPECT_LT(parts.size(), 200u);
    EXPECT_LT(parts.back().x, 1 << 27);
}

}  // namespace
}  // namespace ZelGui
