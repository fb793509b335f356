/*
 * Turns report geometry into rectangles and hit results using integer arithmetic only. Every
 * position is in display order: a column's left edge is the sum of the widths before it minus the
 * horizontal scroll, and a row's top counts from firstRow under the header. HitTestReport, DropGap
 * and the rectangle functions all build on that one left-edge sum, so scrolling moves all of them
 * together.
 */
#include "zelgui/list/report_layout.h"

#include <cstddef>

namespace ZelGui {
namespace {

// When position equals the column count, the result is the right edge of the last column, which
// DropGap uses as the end gap.
int ColumnLeft(const ZelReportGeometry& geometry, int position) {
    int left = -geometry.scrollLeft;
    for (int i = 0; i < position; ++i) left += geometry.widths[static_cast<size_t>(i)];
    return left;
}

int ColumnCount(const ZelReportGeometry& geometry) { return static_cast<int>(geometry.widths.size()); }

}  // namespace

int ReportWidth(const ZelReportGeometry& geometry) {
    int width = 0;
    for (int column : geometry.widths) width += column;
    return width;
}

int ClampScrollLeft(const ZelReportGeometry& geometry, int clientWidth, int wanted) {
    // The scroll that puts the last column's right edge at the client's right edge. With widths
    // 230 and client 200 that is 30, so a wanted 31 becomes 30. A client wider than the report
    // makes this negative, and the result is then 0.
    const int widest = ReportWidth(geometry) - clientWidth;
    if (wanted > widest) wanted = widest;
    return wanted < 0 ? 0 : wanted;
}

ZelRect ColumnSpan(const ZelReportGeometry& geometry, int position, int top, int bottom) {
    const int left = ColumnLeft(geometry, position);
    return {left, top, left + geometry.widths[static_cast<size_t>(position)], bottom};
}

ZelRect HeaderRect(const ZelReportGeometry& geometry, int position) {
    return ColumnSpan(geometry, position, 0, geometry.headerHeight);
}

ZelRect CellRect(const ZelReportGeometry& geometry, int row, int position) {
    // Rows above firstRow get tops above the header. With firstRow 5, header 24 and row height 28,
    // row 4 spans -4 to 24.
    const int top = geometry.headerHeight + (row - geometry.firstRow) * geometry.rowHeight;
    return ColumnSpan(geometry, position, top, top + geometry.rowHeight);
}

ZelCellHit HitTestReport(const ZelReportGeometry& geometry, int rowCount, int x, int y) {
    ZelCellHit hit;
    // A point above the client gives neither a header, a row nor a column.
    if (y < 0) return hit;
    for (int position = 0; position < ColumnCount(geometry); ++position) {
        // Only the horizontal span matters here, so the top and bottom are given as 0.
        const ZelRect span = ColumnSpan(geometry, position, 0, 0);
        if (x >= span.left && x < span.right) hit.position = position;
    }
    hit.onHeader = y < geometry.headerHeight;
    // A zero row height would make the division below undefined, so the hit then carries only the
    // column.
    if (hit.onHeader || geometry.rowHeight <= 0) return hit;
    // Example: header 24, row height 28, firstRow 0, y = 24 + 84 + 27 gives 111 / 28 = 3, so row
    // 3.
    const int row = geometry.firstRow + (y - geometry.headerHeight) / geometry.rowHeight;
    if (row < rowCount) hit.row = row;
    return hit;
}

int DropGap(const ZelReportGeometry& geometry, int x) {
    int nearest = 0;
    int nearestDistance = -1;
    // Checks each of the count + 1 edges. Because the comparison is strict, a tie goes to the
    // lower gap. With edges 0, 100, 150 and 230, x 49 gives gap 0, x 51 gives gap 1 and x 140
    // gives gap 2.
    for (int gap = 0; gap <= ColumnCount(geometry); ++gap) {
        const int edge = ColumnLeft(geometry, gap);
        const int distance = edge > x ? edge - x : x - edge;
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = gap;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Moving right takes the column out first, which shifts later gaps down by one. For example,
// column 0 dropped into gap 3 of three columns becomes target 2.
int DropTarget(int from, int gap) { return gap > from ? gap - 1 : gap; }

ZelRect ProgressFill(const ZelRect& cell, int percent) {
    const int clamped = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    // The bar is inset 2 pixels on every side. For cell 10..114 the inner part is 12..112, and 37
    // percent ends at 12 + 100 * 37 / 100 = 49, with integer division rounding down.
    const ZelRect inner{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
    return {inner.left, inner.top, inner.left + inner.Width() * clamped / 100, inner.bottom};
}

// Padding counts on both sides, so a 50-wide cell holds up to 42 pixels of text.
bool IsTextCutOff(const ZelRect& cell, int textWidth) { return textWidth > cell.Width() - 2 * kCellTextPadding; }

}  // namespace ZelGui
