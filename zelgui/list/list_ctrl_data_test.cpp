/*
 * Exercises CListCtrlData on a fixture of three rows and three columns whose rows are tagged 1, 2
 * and 3. Row order after sorting, deleting or finding can then be read back as a tag list through
 * RowData. The tests cover format-aware stable sorting and its direction toggle, out-of-range
 * cells, a late column, edited text, column moves, row lookup and deletion.
 */
#include "zelgui/list/list_ctrl_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZelGui {
namespace {

// Only title and format are set; width and editor keep their defaults.
ZelListColumn Column(const wchar_t* title, ZelCellFormat format) {
    ZelListColumn column;
    column.title = title;
    column.format = format;
    return column;
}

// Rows of (name, size, date) tagged 1, 2, 3 in insertion order.
CListCtrlData ThreeFiles() {
    CListCtrlData data;
    data.AddColumn(Column(L"Name", ZelCellFormat::kText));
    data.AddColumn(Column(L"Size", ZelCellFormat::kLong));
    data.AddColumn(Column(L"Date", ZelCellFormat::kDate));
    const wchar_t* rows[][3] = {{L"b.txt", L"100", L"20260101120000"},
                                {L"a.txt", L"9", L"20251231235959"},
                                {L"c.txt", L"100", L"20260315080000"}};
    for (const auto& cells : rows) {
        // The argument reads RowCount before AddRow adds the row, so the tags come out 1, 2, 3.
        const int row = data.AddRow(static_cast<uint32_t>(data.RowCount() + 1));
        for (int column = 0; column < 3; ++column) data.SetCellText(row, column, cells[column]);
    }
    return data;
}

std::vector<uint32_t> RowTags(const CListCtrlData& data) {
    std::vector<uint32_t> tags;
    for (int row = 0; row < data.RowCount(); ++row) tags.push_back(data.RowData(row));
    return tags;
}

// Traced: Size ascending puts 9 (tag 2) first and keeps b.txt before c.txt. Turned, the two 100s
// stay 1 then 3. Date ascending puts 2025 first. Name ascending gives a, b, c, and sorting Name
// again gives c, b, a. A missing column fails and leaves the sort column at 0.
TEST(ListCtrlDataTest, SortingFollowsFormatTurnsOnTheSameColumnAndIsStable) {
    CListCtrlData data = ThreeFiles();
    const struct {
        int column;
        bool ascending;
        std::vector<uint32_t> tags;
    } steps[] = {
        {1, true, {2, 1, 3}},   // 9 before 100; the two 100s keep their order
        {1, false, {1, 3, 2}},  // turned
        {2, true, {2, 1, 3}},   // another column starts ascending
        {0, true, {2, 1, 3}},  {0, false, {3, 1, 2}},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(data.SortByColumn(step.column));
        EXPECT_EQ(step.ascending, data.SortAscending()) << step.column;
        EXPECT_EQ(step.tags, RowTags(data)) << step.column;
    }
    EXPECT_FALSE(data.SortByColumn(3));
    EXPECT_EQ(0, data.SortColumn());
}

TEST(ListCtrlDataTest, CellsOutsideTheTableReadEmptyAndRefuseText) {
    CListCtrlData data = ThreeFiles();
    EXPECT_EQ(L"a.txt", data.CellText(1, 0));
    // Both -1 and one past the end are tried, for rows and for columns.
    for (const auto& cell : {std::pair<int, int>{3, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(L"", data.CellText(cell.first, cell.second));
        EXPECT_FALSE(data.SetCellText(cell.first, cell.second, L"x"));
    }
    EXPECT_EQ(0u, data.RowData(3));
}

TEST(ListCtrlDataTest, ALateColumnGivesEveryRowAnEmptyCellAndNewRowsHaveAllCells) {
    CListCtrlData data = ThreeFiles();
    // The late column gets index 3 and goes last in the display order. Existing rows hold an empty
    // cell in it.
    const int late = data.AddColumn(Column(L"Done", ZelCellFormat::kProgress));
    EXPECT_TRUE(data.SetCellText(2, late, L"50"));
    EXPECT_EQ(L"", data.CellText(0, late));
    const int row = data.AddRow(7);
    EXPECT_TRUE(data.SetCellText(row, late, L"1"));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), data.ColumnOrder());
}

TEST(ListCtrlDataTest, EditedTextIsStoredInTheColumnsForm) {
    CListCtrlData data = ThreeFiles();
    ZelListColumn ratio = Column(L"Ratio", ZelCellFormat::kReal);
    const int column = data.AddColumn(ratio);
    ASSERT_TRUE(data.SetEditedText(0, column, L"0.5"));
    // Column 1 is Long, so "12 bytes" stores "12"; the Real column stores "0.500000".
    ASSERT_TRUE(data.SetEditedText(0, 1, L"12 bytes"));
    EXPECT_EQ(L"0.500000", data.CellText(0, column));
    EXPECT_EQ(L"12", data.CellText(0, 1));
}

// Each step starts from the order the previous step left: 0 to 2 gives {1,2,0}, 2 to 0 restores
// it, 1 to 1 changes nothing, and 2 to 1 gives {0,2,1}. Position 3 lies past the end and fails.
TEST(ListCtrlDataTest, MovingAColumnChangesOnlyTheDisplayOrder) {
    CListCtrlData data = ThreeFiles();
    const struct {
        int from;
        int to;
        std::vector<int> order;
    } steps[] = {{0, 2, {1, 2, 0}}, {2, 0, {0, 1, 2}}, {1, 1, {0, 1, 2}}, {2, 1, {0, 2, 1}}};
    for (const auto& step : steps) {
        ASSERT_TRUE(data.MoveColumn(step.from, step.to));
        EXPECT_EQ(step.order, data.ColumnOrder()) << step.from << "->" << step.to;
    }
    EXPECT_FALSE(data.MoveColumn(0, 3));
    EXPECT_EQ(L"b.txt", data.CellText(0, 0)) << "cells stay where they are";
}

TEST(ListCtrlDataTest, ARowIsFoundAgainByItsWordAndCells) {
    CListCtrlData data = ThreeFiles();
    const ZelListRow third{{L"c.txt", L"100", L"20260315080000"}, 3};
    // Two sorts on Name leave it descending, so c.txt is row 0. A different word or fewer cells do
    // not match.
    data.SortByColumn(0);
    data.SortByColumn(0);
    EXPECT_EQ(0, data.FindRow(third));
    EXPECT_EQ(kNoRow, data.FindRow(ZelListRow{third.cells, 4}));
    EXPECT_EQ(kNoRow, data.FindRow(ZelListRow{{L"c.txt"}, 3}));
}

TEST(ListCtrlDataTest, DeletingRowsKeepsTheOthersInOrder) {
    CListCtrlData data = ThreeFiles();
    EXPECT_TRUE(data.DeleteRow(1));
    // After row 1 is deleted only two rows remain, so index 2 is out of range.
    EXPECT_FALSE(data.DeleteRow(2));
    EXPECT_EQ((std::vector<uint32_t>{1, 3}), RowTags(data));
    data.DeleteAllRows();
    EXPECT_EQ(0, data.RowCount());
    EXPECT_EQ(3, data.ColumnCount());
}

}  // namespace
}  // namespace ZelGui
