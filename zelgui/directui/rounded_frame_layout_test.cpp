/*
 * Checks RoundedFrameShapeOf case by case against a table, comparing both parts and the corner
 * size, which must come back unchanged.
 */
#include "zelgui/directui/rounded_frame_layout.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

struct ShapeCase {
    const char* name;
    ZelRect rect;
    int cornerSize;
    int direction;
    ZelRect rounded;
    ZelRect square;
};

// Traced from the table: for {50, 40, 150, 100}, direction 1 gives a rounded part one pixel wider
// and 20 high at the rectangle, and a square part starting 10 lower. Directions 0, 2 and 3 move
// both parts to the origin. A zero-size rectangle still gets the 20 and the 10.
const ShapeCase kShapeCases[] = {
    {"rounded top at the rectangle", {50, 40, 150, 100}, 2, 1, {50, 40, 151, 60}, {50, 50, 150, 100}},
    {"caption border", {0, 0, 550, 400}, 2, 1, {0, 0, 551, 20}, {0, 10, 550, 400}},
    {"default direction 2 at the origin", {50, 40, 150, 100}, 2, 2, {0, 10, 101, 60}, {0, 0, 100, 20}},
    {"direction 0 rounds the bottom too", {50, 40, 150, 100}, 6, 0, {0, 10, 101, 60}, {0, 0, 100, 20}},
    {"direction 3 rounds the bottom too", {5, 5, 25, 15}, 4, 3, {0, 10, 21, 10}, {0, 0, 20, 20}},
    {"zero-size rectangle, rounded top", {8, 9, 8, 9}, 2, 1, {8, 9, 9, 29}, {8, 19, 8, 9}},
};

TEST(RoundedFrameLayoutTest, ShapePerDirection) {
    for (const ShapeCase& c : kShapeCases) {
        const RoundedFrameShape shape = RoundedFrameShapeOf(c.rect, c.cornerSize, c.direction);
        EXPECT_EQ(shape.rounded, c.rounded) << c.name;
        EXPECT_EQ(shape.square, c.square) << c.name;
        EXPECT_EQ(shape.cornerSize, c.cornerSize) << c.name;
    }
}

}  // namespace
}  // namespace ZelGui
