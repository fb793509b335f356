/*
 * Checks the report layout functions against one fixed geometry: widths 100, 50 and 80, a header
 * 24 high and rows 28 high, with a chosen first row. The expected values are worked out by hand
 * from those numbers, which gives column edges at 0, 100, 150 and 230 and row tops at 24 plus a
 * multiple of 28.
 */
#include "zelgui/list/report_layout.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

// All tests share these widths and heights, so the edges 0, 100, 150 and 230 appear throughout the
// expected values.
ZelReportGeometry Geometry(int firstRow = 0) {
    ZelReportGeometry geometry;
    geometry.widths = {100, 50, 80};
    geometry.headerHeight = 24;
    geometry.rowHeight = 28;
    geometry.firstRow = firstRow;
    return geometry;
}

TEST(ReportLayoutTest, CellsFollowTheColumnWidthsRowHeightAndFirstRow) {
    EXPECT_EQ((ZelRect{100, 0, 150, 24}), HeaderRect(Geometry(), 1));
    // Row 2 with firstRow 0 starts two rows under the header, and column position 2 starts after
    // 100 + 50.
    EXPECT_EQ((ZelRect{150, 24 + 2 * 28, 230, 24 + 3 * 28}), CellRect(Geometry(), 2, 2));
    EXPECT_EQ((ZelRect{0, 24, 100, 52}), CellRect(Geometry(5), 5, 0));
    EXPECT_EQ((ZelRect{0, -4, 100, 24}), CellRect(Geometry(5), 4, 0)) << "scrolled away under the header";
}

// The table covers the header, both ends of a row and of a column, the right-hand and bottom edges
// (which are outside), rows below the fourth of four, and y = -1.
TEST(ReportLayoutTest, HitTestFindsHeaderAndCellsAndMissesOutside) {
    const struct {
        int firstRow;
        int x;
        int y;
        ZelCellHit hit;
    } cases[] = {
        {0, 5, 5, {kNoCell, 0, true}},
        {0, 100, 23, {kNoCell, 1, true}},
        {0, 149, 24, {0, 1, false}},
        {0, 229, 24 + 28 * 3 + 27, {3, 2, false}},
        {0, 10, 24 + 28 * 4, {kNoCell, 0, false}},  // below the fourth and last row
        {0, 230, 30, {0, kNoCell, false}},          // right of the last column
        {1, 110, 24, {1, 1, false}},
        {2, 10, 24 + 28 * 2, {kNoCell, 0, false}},
        {0, 10, -1, {kNoCell, kNoCell, false}},
    };
    for (const auto& c : cases) {
        // The row count is always 4, so any row index of 4 or more is a miss.
        EXPECT_EQ(c.hit, HitTestReport(Geometry(c.firstRow), 4, c.x, c.y)) << c.x << "," << c.y;
    }
}

TEST(ReportLayoutTest, ADraggedColumnDropsIntoTheNearestGap) {
    const struct {
        int x;
        int gap;
    } cases[] = {{-20, 0}, {49, 0}, {51, 1}, {140, 2}, {200, 3}, {400, 3}};
    for (const auto& c : cases) EXPECT_EQ(c.gap, DropGap(Geometry(), c.x)) << c.x;
    const struct {
        int from;
        int gap;
        int target;
    } moves[] = {{0, 3, 2}, {0, 2, 1}, {2, 0, 0}, {1, 1, 1}, {1, 2, 1}};
    for (const auto& m : moves) EXPECT_EQ(m.target, DropTarget(m.from, m.gap)) << m.from << " to gap " << m.gap;
}

TEST(ReportLayoutTest, HorizontalScrollMovesHeaderCellsHitsAndGapsAlike) {
    ZelReportGeometry scrolled = Geometry();
    // A scroll of 120 moves every edge left by 120. Column 1 then spans -20 to 30 and column 2
    // spans 30 to 110.
    scrolled.scrollLeft = 120;
    EXPECT_EQ((ZelRect{-20, 0, 30, 24}), HeaderRect(scrolled, 1));
    EXPECT_EQ((ZelRect{30, 24, 110, 52}), CellRect(scrolled, 0, 2));
    EXPECT_EQ((ZelCellHit{0, 1, false}), HitTestReport(scrolled, 4, 0, 30));
    EXPECT_EQ((ZelCellHit{0, 2, false}), HitTestReport(scrolled, 4, 30, 30));
    // x 40 is 10 from edge 30 and 70 from edge 110, so gap 2 is nearest.
    EXPECT_EQ(2, DropGap(scrolled, 40));
}

TEST(ReportLayoutTest, ScrollStopsAtTheLeftEdgeAndWhereTheLastColumnEndsAtTheClientsRight) {
    EXPECT_EQ(230, ReportWidth(Geometry()));
    const struct {
        int clientWidth;
        int wanted;
        int clamped;
    } cases[] = {{200, -5, 0}, {200, 10, 10}, {200, 31, 30}, {300, 10, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.clamped, ClampScrollLeft(Geometry(), c.clientWidth, c.wanted)) << c.clientWidth << "," << c.wanted;
    }
}

TEST(ReportLayoutTest, ProgressFillsItsShareOfTheInnerCell) {
    // The expected fill always has top 2 and bottom 18, because the bar is inset 2 from the cell's
    // 0..20.
    const ZelRect cell{10, 0, 114, 20};  // inner: 12..112, 100 wide
    const struct {
        int percent;
        int right;
    } cases[] = {{0, 12}, {37, 49}, {100, 112}, {150, 112}, {-5, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ((ZelRect{12, 2, c.right, 18}), ProgressFill(cell, c.percent)) << c.percent;
    }
}

TEST(ReportLayoutTest, TextIsCutOffWhenItDoesNotFitInsideThePadding) {
    // 50 minus twice the padding of 4 leaves 42, so 42 fits and 43 is cut off.
    const ZelRect cell{0, 0, 50, 20};
    EXPECT_FALSE(IsTextCutOff(cell, 42));
    EXPECT_TRUE(IsTextCutOff(cell, 43));
}

}  // namespace
}  // namespace ZelGui
