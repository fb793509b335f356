/*
 * Keeps the list model without a window: columns with a display order of column indices, rows of
 * cell texts with an item word, and a sort state. AddColumn and AddRow keep one cell per column in
 * every row, so the cell accessors can index a row's cells after only a range check. Edited text
 * and sorting use the cell text functions of the column's format.
 */
#include "zelgui/list/list_ctrl_data.h"

#include <algorithm>

namespace ZelGui {

int CListCtrlData::AddColumn(const ZelListColumn& column) {
    m_columns.push_back(column);
    const int index = ColumnCount() - 1;
    m_order.push_back(index);
    // Widens every existing row, so each row keeps as many cells as there are columns.
    for (ZelListRow& row : m_rows) row.cells.emplace_back();
    return index;
}

bool CListCtrlData::SetColumnWidth(int column, int width) {
    if (!IsColumn(column) || width < 0) return false;
    m_columns[static_cast<size_t>(column)].width = width;
    return true;
}

bool CListCtrlData::MoveColumn(int from, int to) {
    if (!IsColumn(from) || !IsColumn(to)) return false;
    // from and to are display positions, checked against the column count. Erasing and then
    // inserting at to turns {0,1,2} with 0 moved to 2 into {1,2,0}.
    const int moved = m_order[static_cast<size_t>(from)];
    m_order.erase(m_order.begin() + from);
    m_order.insert(m_order.begin() + to, moved);
    return true;
}

int CListCtrlData::AddRow(uint32_t data) {
    m_rows.push_back({std::vector<std::wstring>(m_columns.size()), data});
    return RowCount() - 1;
}

bool CListCtrlData::DeleteRow(int row) {
    if (!IsRow(row)) return false;
    m_rows.erase(m_rows.begin() + row);
    return true;
}

int CListCtrlData::FindRow(const ZelListRow& wanted) const {
    for (int row = 0; row < RowCount(); ++row) {
        const ZelListRow& candidate = m_rows[static_cast<size_t>(row)];
        if (candidate.data == wanted.data && candidate.cells == wanted.cells) return row;
    }
    return kNoRow;
}

bool CListCtrlData::SetCellText(int row, int column, const std::wstring& text) {
    if (!IsRow(row) || !IsColumn(column)) return false;
    m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = text;
    return true;
}

const std::wstring& CListCtrlData::CellText(int row, int column) const {
    // An out-of-range read returns a static empty string, so the returned reference outlives the
    // call.
    static const std::wstring kEmpty;
    if (!IsRow(row) || !IsColumn(column)) return kEmpty;
    return m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

bool CListCtrlData::SetEditedText(int row, int column, const std::wstring& typed) {
    // Column() does no range check, so the column is checked before its format is read. The row is
    // checked later by SetCellText.
    if (!IsColumn(column)) return false;
    return SetCellText(row, column, StoredCellText(Column(column).format, typed));
}

bool CListCtrlData::SortByColumn(int column) {
    if (!IsColumn(column)) return false;
    // A new column starts ascending and the same column flips: the first sort on column 1 gives
    // true, and sorting it again gives false.
    m_sortAscending = column != m_sortColumn || !m_sortAscending;
    m_sortColumn = column;
    const ZelCellFormat format = Column(column).format;
    const size_t cell = static_cast<size_t>(column);
    const bool ascending = m_sortAscending;
    // Stable, so that rows equal in this column keep the order an earlier sort gave them.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const ZelListRow& a, const ZelListRow& b) {
        const int order = CompareCells(format, a.cells[cell], b.cells[cell]);
        return ascending ? order < 0 : order > 0;
    });
    return true;
}

}  // namespace ZelGui
