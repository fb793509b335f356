/*
 * Tests ImageElementParts: copies step by the image width from the rectangle's left, a count of 0
 * or less gives the rectangle once, and only copies overlapping the clip are made, even for huge
 * counts and coordinates near the int limit.
 */
#include "zelgui/directui/image_element_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

// A window far wider than any copy in the cases below.
constexpr ZelRect kWholeScreen{0, 0, 4000, 3000};

// Reduces the parts to their x coordinates so each case compares with a short list.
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

// With the element's left at 7, three 10-wide copies start at 7, 17 and 27, and two 550-wide
// copies at 7 and 557; an image width of 0 or less gives nothing.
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
        const std::vector<ImagePartRequest> parts = ImageElementParts(placement, c.imageWidth, kWholeScreen);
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
        const std::vector<ImagePartRequest> parts =
            ImageElementParts({{0, 0, 0, 0}, count, 1, 16}, 550, kWholeScreen);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].x, 0);
        EXPECT_EQ(parts[0].width, 0) << "no Width: the image's";
        EXPECT_EQ(parts[0].height, 0);
        EXPECT_EQ(parts[0].sourceLeft, 1);
        EXPECT_EQ(parts[0].sourceTop, 16);
    }
    // With no count, the rectangle's own size is passed on: (4, 5, 34, 25) gives 30 x 20, while an
    // empty rectangle gives 0 x 0, which DrawImagePart reads as the image's size.
    const std::vector<ImagePartRequest> sized = ImageElementParts({{4, 5, 34, 25}, 0, 0, 0}, 550, kWholeScreen);
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0].width, 30);
    EXPECT_EQ(sized[0].height, 20);
}

// Traced: visible.left 16 gives first = ceil(0/10) = 0 and end = ceil(33/10) = 4. Left -1000000
// with width 1 gives first 1000000, which is x 0, and end 1000003. Left 2147483000 with width 300
// gives end ceil(647/300) = 3, so the last copy, 2147483600, still fits in an int.
TEST(ImageElementLayoutTest, OnlyCopiesThatCanShowAreMade) {
    const struct {
        const char* what;
        int left, count, imageWidth;
        ZelRect visible;
        std::vector<int> lefts;
    } cases[] = {
        {"a copy cut by the clip's left edge is kept", 7, 2147483647, 10, {16, 0, 40, 10}, {7, 17, 27, 37}},
        {"a copy ending at the clip's left edge is not", 7, 2147483647, 10, {17, 0, 30, 10}, {17, 27}},
        {"the count ends before the clip", 7, 3, 10, {0, 0, 1000, 10}, {7, 17, 27}},
        {"every copy left of the clip", 7, 3, 10, {40, 0, 1000, 10}, {}},
        {"the element starts left of the window", -1000000, 2147483647, 1, {0, 0, 3, 10}, {0, 1, 2}},
        {"the element starts right of the window", 600, 5, 10, {0, 0, 550, 10}, {}},
        {"the element is below the clip", 0, 5, 10, {0, 0, 550, 0}, {}},
        {"the last coordinates",
         2147483000,
         2147483647,
         300,
         {0, 0, 2147483647, 10},
         {2147483000, 2147483300, 2147483600}},
    };
    for (const auto& c : cases) {
        // Right equals left here, since only the left and top decide where copies go.
        const ImageElementPlacement placement{{c.left, 0, c.left, 0}, c.count, 0, 0};
        EXPECT_EQ(c.lefts, Lefts(ImageElementParts(placement, c.imageWidth, c.visible))) << c.what;
    }
    // Left 0, width 10, visible right 550: first 0, end ceil(550/10) = 55.
    EXPECT_EQ(55u, ImageElementParts({{0, 0, 0, 0}, 2147483647, 0, 0}, 10, {0, 0, 550, 400}).size())
        << "a 550-wide window holds 55 copies of a 10-wide image";
}

}  // namespace
}  // namespace ZelGui
