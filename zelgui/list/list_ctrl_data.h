// CListCtrlData: the report list's columns (title, width, format, editor, display order) and rows
// (cell texts, one 32-bit item word), and sorting, without a window. Owns all of it;
// an index out of range reads as empty and changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zelgui/list/cell_text.h"

namespace ZelGui {

constexpr int kNoColumn = -1;
constexpr int kNoRow = -1;

enum class ZelCellEditor { kNone, kEdit, kCombo, kDate };

struct ZelListColumn {
    std::wstring title;
    int width = 100;
    ZelCellFormat format = ZelCellFormat::kText;
    ZelCellEditor editor = ZelCellEditor::kNone;
    std::vector<std::wstring> choices;  // what a combo editor offers
};

struct ZelListRow {
    std::vector<std::wstring> cells;
    uint32_t data = 0;
};

class CListCtrlData {
public:
    // Existing rows get an empty cell in the new column; it shows last.
    int AddColumn(const ZelListColumn& column);
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const ZelListColumn& Column(int column) const { return m_columns[static_cast<size_t>(column)]; }
    bool SetColumnWidth(int column, int width);

    // Columns in the order they show, as column indices.
    const std::vector<int>& ColumnOrder() const { return m_order; }
    // Moves the column shown at position from to position to.
    bool MoveColumn(int from, int to);

    int AddRow(uint32_t data = 0);
    bool DeleteRow(int row);
    void DeleteAllRows() { m_rows.clear(); }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    uint32_t RowData(int row) const { return IsRow(row) ? m_rows[static_cast<size_t>(row)].data : 0; }

    // The first row with this item word and these cells; kNoRow when there is none.
    int FindRow(const ZelListRow& wanted) const;

    bool SetCellText(int row, int column, const std::wstring& text);
    const std::wstring& CellText(int row, int column) const;
    // Stores what the column's editor would make of the typed text.
    bool SetEditedText(int row, int column, const std::wstring& typed);

    // Sorting the same column again turns its direction; another column starts ascending.
    bool SortByColumn(int column);
    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_sortAscending; }

private:
    bool IsRow(int row) const { return row >= 0 && row < RowCount(); }
    bool IsColumn(int column) const { return column >= 0 && column < ColumnCount(); }

    std::vector<ZelListColumn> m_columns;
    std::vector<int> m_order;
    std::vector<ZelListRow> m_rows;
    int m_sortColumn = kNoColumn;
    bool m_sortAscending = true;
};

}  // namespace ZelGui
