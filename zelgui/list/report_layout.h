// Where the report list's header and cells lie (hit-testing, drop gaps of a
// dragged column, progress bars, cut-off text) for given column widths, row
// height, first row shown and horizontal scroll. Pure arithmetic; misses give
// kNoCell parts.
#pragma once

#include <vector>

#include "zelgui/xml/zel_types.h"

namespace ZelGui {

constexpr int kNoCell = -1;
// Room between a cell's edge and its text.
constexpr int kCellTextPadding = 4;

struct ZelReportGeometry {
    std::vector<int> widths;  // in display order
    int headerHeight = 0;
    int rowHeight = 0;
    int firstRow = 0;    // the row shown right under the header
    int scrollLeft = 0;  // pixels of the columns scrolled out on the left
};

struct ZelCellHit {
    int row = kNoCell;       // kNoCell on the header
    int position = kNoCell;  // display position of the column; kNoCell right of the last
    bool onHeader = false;
};

inline bool operator==(const ZelCellHit& a, const ZelCellHit& b) {
    return a.row == b.row && a.position == b.position && a.onHeader == b.onHeader;
}

// The width of all columns side by side.
int ReportWidth(const ZelReportGeometry& geometry);
// wanted brought into 0 .. the scroll that shows the last column's right edge at clientWidth.
int ClampScrollLeft(const ZelReportGeometry& geometry, int clientWidth, int wanted);

ZelRect ColumnSpan(const ZelReportGeometry& geometry, int position, int top, int bottom);
ZelRect HeaderRect(const ZelReportGeometry& geometry, int position);
ZelRect CellRect(const ZelReportGeometry& geometry, int row, int position);

// rowCount bounds the rows; a point below the last row hits no row.
ZelCellHit HitTestReport(const ZelReportGeometry& geometry, int rowCount, int x, int y);

// The display position a column dragged to x lands on: the gap nearest x,
// as the position of the column that will follow it (the count: the end).
int DropGap(const ZelReportGeometry& geometry, int x);
// Turns a drop gap into MoveColumn's target for the column at position from.
int DropTarget(int from, int gap);

// The filled part of a progress cell: percent clamped to 0..100 of the inner width.
ZelRect ProgressFill(const ZelRect& cell, int percent);

bool IsTextCutOff(const ZelRect& cell, int textWidth);

}  // namespace ZelGui
