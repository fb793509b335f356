// Report lists made by an XML dialog under Wine: row height from the
// Default font, in-place edit round trips through the three editors,
// sorting and column moves by mouse on the header, row selection, title
// tips, and what the paint routine draws for selection and progress.
#include "zelgui/list/win/list_ctrl.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/framework_test.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {
namespace {

// A dialog holding one empty list; SetUp fills it with columns and rows through the public calls.
// Sizes are passed as sizeof minus one, leaving out the terminating zero.
const char kLayout[] =
    "<Dlg Style='0' Caption='Report' Width='620' Height='300'>"
    "<ID_LIST ClassName='CZelGuiXmlListCtrlEx' ItemId='500' Left='0' Top='0' Width='600' Height='260'/>"
    "</Dlg>";

// Column and Row children fill the list at creation. The third column has no Width, so it keeps
// ZelListColumn's default. The second Row gives only two cells, so its third cell stays empty.
const char kLayoutWithContent[] =
    "<Dlg Style='0' Caption='Report' Width='620' Height='300'>"
    "<ID_LIST ClassName='CZelGuiXmlListCtrlEx' Left='0' Top='0' Width='600' Height='260'>"
    "<Column Caption='When' Width='150' Format='Date' Editor='Date'/>"
    "<Column Caption='Files' Width='90' Format='Long' Editor='Edit'/>"
    "<Column Caption='Done' Format='Progress'/>"
    "<Row Cells='20261212093015|48211|100'/>"
    "<Row Cells='20261211183002|9350'/>"
    "</ID_LIST>"
    "</Dlg>";

// Column indices in SetUp's insertion order, kName being 0 and kDone 5. While no column has been
// moved, they are also the display positions that CenterOf takes.
enum Column { kName, kSize, kRatio, kDate, kState, kDone };

// A copy of one notification's code, row and column, kept so a test can check it after the message
// has been handled.
struct Recorded {
    UINT code;
    int row;
    int column;
};

class ReportDialog : public CZelGuiDlgImpl<ReportDialog> {
public:
    // Every WM_NOTIFY is read as a ZelListNotify, recorded, and claimed by returning TRUE. Any
    // other message returns FALSE and gets the dialog's usual handling.
    BOOL ProcessDialogMessage(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT&) override {
        if (message != WM_NOTIFY) return FALSE;
        const auto* notify = reinterpret_cast<const ZelListNotify*>(lParam);
        notifications.push_back({notify->hdr.code, notify->row, notify->column});
        return TRUE;
    }
    std::vector<Recorded> notifications;
};

// Only title, width, format and editor are set; other fields, such as choices, keep
// ZelListColumn's defaults.
ZelListColumn Described(const wchar_t* title, int width, ZelCellFormat format, ZelCellEditor editor) {
    ZelListColumn column;
    column.title = title;
    column.width = width;
    column.format = format;
    column.editor = editor;
    return column;
}

class ReportListTest : public FrameworkTest {
protected:
    // Skin controls are registered once for the suite, before any dialog is made from a layout.
    static void SetUpTestSuite() {
        FrameworkTest::SetUpTestSuite();
        RegisterSkinControls();
    }
    // Returns null when the dialog cannot be made. The cast relies on ID_LIST being the list
    // control in every layout used here.
    static CZelGuiListImpl* MakeList(ReportDialog& dialog, const char* layout, size_t size) {
        if (!CreateDialogFromText(dialog, layout, size)) return nullptr;
        return static_cast<CZelGuiListImpl*>(dialog.Children().FindControl(L"ID_LIST"));
    }
    // Gives every test the same six columns and three rows. Tags come from RowCount()+1 before
    // each AddRow, so the rows are tagged 1, 2 and 3 in insertion order.
    void SetUp() override {
        m_list = MakeList(m_dialog, kLayout, sizeof kLayout - 1);
        ASSERT_NE(nullptr, m_list);
        ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
        ::SetActiveWindow(m_dialog.m_hWnd);
        m_list->InsertColumn(Described(L"Name", 100, ZelCellFormat::kText, ZelCellEditor::kEdit));
        m_list->InsertColumn(Described(L"Size", 60, ZelCellFormat::kLong, ZelCellEditor::kEdit));
        m_list->InsertColumn(Described(L"Ratio", 80, ZelCellFormat::kReal, ZelCellEditor::kEdit));
        m_list->InsertColumn(Described(L"Date", 160, ZelCellFormat::kDate, ZelCellEditor::kDate));
        ZelListColumn state = Described(L"State", 60, ZelCellFormat::kText, ZelCellEditor::kCombo);
        state.choices = {L"On", L"Off"};
        m_list->InsertColumn(state);
        m_list->InsertColumn(Described(L"Done", 100, ZelCellFormat::kProgress, ZelCellEditor::kNone));
        // Ratio is stored with six decimals and Date as fourteen digits, year first down to
        // seconds. Done holds the percentages 40, 100 and 0. Row 1's long name is meant to be cut
        // off in its 100-wide cell.
        const wchar_t* rows[][6] = {
            {L"beta", L"100", L"0.250000", L"20260101120000", L"On", L"40"},
            {L"alpha with a name far too long for its cell", L"9", L"2.000000", L"20251231235959", L"Off", L"100"},
            {L"gamma", L"55", L"1.500000", L"20260315080000", L"On", L"0"},
        };
        for (const auto& cells : rows) {
            const int row = m_list->AddRow(static_cast<uint32_t>(m_list->Data().RowCount() + 1));
            for (int column = 0; column < 6; ++column) m_list->SetItemText(row, column, cells[column]);
        }
        // SetUp's own calls may notify the dialog; clearing here means each test counts only the
        // notifications it causes.
        m_dialog.notifications.clear();
    }
    void TearDown() override {
        // A test may already have destroyed the dialog, so it is destroyed only if it is still a
        // window.
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
    }

    // The editor the list has just opened: it holds the focus, inside the list.
    HWND OpenEditor(int row, int column) {
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT. The
        // focused window must be a child of the list.
        EXPECT_TRUE(m_list->EditCell(row, column));
        HWND editor = ::GetFocus();
        EXPECT_EQ(m_list->m_hWnd, ::GetParent(editor));
        return editor;
    }
    static std::wstring TextOf(HWND window) {
        wchar_t text[256] = {};
        ::GetWindowTextW(window, text, 256);
        return text;
    }
    POINT CenterOf(int row, int position) const {
        // A row of -1 picks the header rectangle at the display position; any other row picks that
        // row's cell at the same position.
        const ZelRect r =
            row < 0 ? HeaderRect(m_list->Geometry(), position) : CellRect(m_list->Geometry(), row, position);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Press(UINT message, POINT at) {
        // Down and move messages carry MK_LBUTTON so the list sees the button held; the up message
        // carries no key state.
        m_list->SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
    void ClickAt(POINT at) {
        Press(WM_LBUTTONDOWN, at);
        Press(WM_LBUTTONUP, at);
    }
    // Row tags in the list's current row order, so a sort shows up as a new sequence such as {2,
    // 3, 1}.
    std::vector<uint32_t> RowTags() const {
        std::vector<uint32_t> tags;
        for (int row = 0; row < m_list->Data().RowCount(); ++row) tags.push_back(m_list->Data().RowData(row));
        return tags;
    }

    ReportDialog m_dialog;
    CZelGuiListImpl* m_list = nullptr;
};

// The expected height is measured the same way the list does it: the text "Height" in the Default
// font on a screen DC. The old font is put back before the DC is released.
TEST_F(ReportListTest, RowsAreTheDefaultFontsHeightOfHeightPlusTwelve) {
    HDC dc = ::GetDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc, CZelGuiGlobalRes::Instance().GetFont(L"Default"));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, L"Height", 6, &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    EXPECT_EQ(extent.cy + 12, m_list->RowHeight());
}

// The cases run in order on row 0 and build on each other. "12 bytes" in the Long column is stored
// as "12", and "0.5" in the Real column as "0.500000". The Escape case leaves "delta" from the
// case before it.
TEST_F(ReportListTest, TextEditorsStoreTheColumnsFormOnEnterAndNothingOnEscape) {
    const struct {
        int column;
        const wchar_t* typed;
        UINT key;
        const wchar_t* stored;
    } cases[] = {
        {kSize, L"12 bytes", VK_RETURN, L"12"},
        {kRatio, L"0.5", VK_RETURN, L"0.500000"},
        {kName, L"delta", VK_RETURN, L"delta"},
        {kName, L"epsilon", VK_ESCAPE, L"delta"},
    };
    for (const auto& c : cases) {
        m_dialog.notifications.clear();
        HWND editor = OpenEditor(0, c.column);
        EXPECT_TRUE(m_list->IsEditing());
        ::SetWindowTextW(editor, c.typed);
        ::SendMessageW(editor, WM_KEYDOWN, c.key, 0);
        // Either key ends the edit and hides the editor; only Enter changes the stored text.
        EXPECT_FALSE(m_list->IsEditing());
        EXPECT_FALSE(::IsWindowVisible(editor));
        EXPECT_EQ(c.stored, m_list->Data().CellText(0, c.column)) << testing::PrintToString(c.typed);
        const bool accepted = c.key == VK_RETURN;
        // Enter sends one kListCellEdited; Escape sends no notification at all.
        ASSERT_EQ(accepted ? 1u : 0u, m_dialog.notifications.size());
        if (!accepted) continue;
        EXPECT_EQ(kListCellEdited, m_dialog.notifications[0].code);
        EXPECT_EQ(0, m_dialog.notifications[0].row);
        EXPECT_EQ(c.column, m_dialog.notifications[0].column);
    }
}

TEST_F(ReportListTest, TheEditorShowsTheCellsStoredText) {
    EXPECT_EQ(L"100", TextOf(OpenEditor(0, kSize)));
    // Closes the editor without storing anything, so the cell keeps "100".
    m_list->EndEdit(false);
}

// Row 1's 20251231235959 opens the picker on 2025-12-31. Picking 2027-02-03 04:05:06 and pressing
// Enter stores 20270203040506.
TEST_F(ReportListTest, DatePickerReadsAndWritesTheFourteenDigitForm) {
    HWND picker = OpenEditor(1, kDate);
    SYSTEMTIME shown{};
    ::SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_EQ(2025, shown.wYear);
    EXPECT_EQ(12, shown.wMonth);
    EXPECT_EQ(31, shown.wDay);
    SYSTEMTIME picked{};
    picked.wYear = 2027;
    picked.wMonth = 2;
    picked.wDay = 3;
    picked.wHour = 4;
    picked.wMinute = 5;
    picked.wSecond = 6;
    ::SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&picked));
    ::SendMessageW(picker, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(L"20270203040506", m_list->Data().CellText(1, kDate));
}

TEST_F(ReportListTest, ComboOffersTheColumnsChoices) {
    // Row 0 holds "On", which is choice 0 of {On, Off}. Selecting index 1 and pressing Enter
    // stores "Off".
    HWND combo = OpenEditor(0, kState);
    EXPECT_EQ(2, ::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, ::SendMessageW(combo, CB_GETCURSEL, 0, 0)) << "the cell's own value is chosen";
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
    ::SendMessageW(combo, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(L"Off", m_list->Data().CellText(0, kState));
}

// Moving the focus back to the list ends the edit as accepted, so the typed "zeta" is stored.
TEST_F(ReportListTest, LosingTheFocusAcceptsTheEdit) {
    HWND editor = OpenEditor(2, kName);
    ::SetWindowTextW(editor, L"zeta");
    ::SetFocus(m_list->m_hWnd);
    EXPECT_FALSE(m_list->IsEditing());
    EXPECT_EQ(L"zeta", m_list->Data().CellText(2, kName));
}

TEST_F(ReportListTest, HeaderClicksSortAndTurnAndTheSelectionFollowsItsRow) {
    // Selects gamma, tag 3, at row 2. The first Size click sorts 9, 55, 100 as numbers, giving {2,
    // 3, 1}; text order would put "100" first. A second click on Size reverses that to {1, 3, 2}.
    // Date gives {2, 1, 3} and Done gives {3, 1, 2}. Gamma's row index moves with each sort.
    ClickAt(CenterOf(2, kName));
    ASSERT_EQ(2, m_list->SelectedRow());
    const struct {
        int position;
        std::vector<uint32_t> tags;
        int selected;
    } steps[] = {{kSize, {2, 3, 1}, 1}, {kSize, {1, 3, 2}, 1}, {kDate, {2, 1, 3}, 2}, {kDone, {3, 1, 2}, 0}};
    for (const auto& step : steps) {
        ClickAt(CenterOf(-1, step.position));
        EXPECT_EQ(step.tags, RowTags()) << step.position;
        EXPECT_EQ(step.selected, m_list->SelectedRow()) << step.position;
    }
}

TEST_F(ReportListTest, DraggingAHeaderMovesTheColumnWhereTheArrowsShow) {
    const POINT from = CenterOf(-1, kName);
    Press(WM_LBUTTONDOWN, from);
    // Name, Size, Ratio and Date are 100+60+80+160 = 400 wide, so x = 403 lies just inside State.
    // Dropping there puts Name before State.
    const POINT gapBeforeState{100 + 60 + 80 + 160 + 3, from.y};
    Press(WM_MOUSEMOVE, gapBeforeState);
    EXPECT_TRUE(m_list->m_dropArrows.IsShown());
    Press(WM_LBUTTONUP, gapBeforeState);
    EXPECT_FALSE(m_list->m_dropArrows.IsShown());
    EXPECT_EQ((std::vector<int>{kSize, kRatio, kDate, kName, kState, kDone}), m_list->Data().ColumnOrder());
    EXPECT_EQ(-1, m_list->Data().SortColumn()) << "a drag does not sort";
}

TEST_F(ReportListTest, AClickSelectsAndASecondClickOnTheSelectedRowEdits) {
    // The first click selects row 1 and sends one kListRowSelected; it does not start an edit.
    ClickAt(CenterOf(1, kSize));
    EXPECT_EQ(1, m_list->SelectedRow());
    ASSERT_EQ(1u, m_dialog.notifications.size());
    EXPECT_EQ(kListRowSelected, m_dialog.notifications[0].code);
    EXPECT_EQ(1, m_dialog.notifications[0].row);
    EXPECT_FALSE(m_list->IsEditing());
    // A second click on the already selected row edits the clicked cell, which shows row 1's Size
    // "9".
    ClickAt(CenterOf(1, kSize));
    EXPECT_TRUE(m_list->IsEditing());
    EXPECT_EQ(L"9", TextOf(::GetFocus()));
    m_list->EndEdit(false);
    // Done has no editor, so clicking its cell does not start an edit.
    ClickAt(CenterOf(1, kDone));
    EXPECT_FALSE(m_list->IsEditing()) << "a column without editor";
}

TEST_F(ReportListTest, ArrowsMoveTheSelectionAndF2EditsItsFirstEditableCellInDisplayOrder) {
    // Done moves to display position 0, so F2 has to skip it to reach an editable cell.
    ASSERT_TRUE(m_list->MoveColumn(kDone, 0)) << "a column without editor shows first";
    // The four keys leave row 1 selected. Arrow keys move the selection without starting an edit.
    for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) m_list->SendMessage(WM_KEYDOWN, key, 0);
    EXPECT_EQ(1, m_list->SelectedRow());
    EXPECT_FALSE(m_list->IsEditing());
    m_list->SendMessage(WM_KEYDOWN, VK_F2, 0);
    ASSERT_TRUE(m_list->IsEditing());
    // Name is the first editable cell in display order, so F2 opens row 1's long name.
    EXPECT_EQ(L"alpha with a name far too long for its cell", TextOf(::GetFocus()));
}

TEST_F(ReportListTest, WideColumnsScrollSidewaysAndAnEditBringsItsCellIntoView) {
    m_list->InsertColumn(Described(L"Notes", 300, ZelCellFormat::kText, ZelCellEditor::kEdit));
    // SetUp's columns add up to 100+60+80+160+60+100 = 560; Notes makes it 860.
    const int reportWidth = 560 + 300;
    RECT client{};
    ::GetClientRect(m_list->m_hWnd, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    ASSERT_TRUE(::GetScrollInfo(m_list->m_hWnd, SB_HORZ, &info));
    // The range runs from 0 to width-1, so nMax is 859. The page is the client width.
    EXPECT_EQ(reportWidth - 1, info.nMax);
    EXPECT_EQ(static_cast<UINT>(client.right), info.nPage);

    // Paging right stops at the far end, so scrollLeft is 860 minus the client width. Notes, at
    // display position 6, then ends at the client's right edge.
    m_list->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(reportWidth - client.right, m_list->Geometry().scrollLeft);
    EXPECT_EQ(client.right, HeaderRect(m_list->Geometry(), 6).right) << "the last column ends at the right edge";
    // Editing Name, which is off to the left, scrolls the report back to 0 before the editor
    // opens.
    ASSERT_TRUE(m_list->EditCell(0, kName));
    EXPECT_EQ(0, m_list->Geometry().scrollLeft);
    EXPECT_EQ(L"beta", TextOf(::GetFocus()));
}

TEST_F(ReportListTest, TitleTipShowsTheWholeTextOfACutOffCellOnly) {
    // Only row 1's name is cut off, so hovering over it shows the tip with the whole text.
    // Hovering over row 0's "beta", which fits, hides it.
    Press(WM_MOUSEMOVE, CenterOf(1, kName));
    EXPECT_TRUE(m_list->m_titleTip.IsShown());
    EXPECT_EQ(L"alpha with a name far too long for its cell", m_list->m_titleTip.Text());
    Press(WM_MOUSEMOVE, CenterOf(0, kName));
    EXPECT_FALSE(m_list->m_titleTip.IsShown());
}

TEST_F(ReportListTest, PaintShowsTheSelectionTheGridAndProgress) {
    m_list->SelectRow(0);
    // The canvas is the list's own 600 by 260 size, so geometry rectangles map straight onto
    // canvas pixels.
    Canvas canvas(600, 260);
    m_list->DoPaint(canvas.Dc());
    const ZelRect selected = CellRect(m_list->Geometry(), 0, kSize);
    EXPECT_EQ(m_list->m_colors.selectedBackground, canvas.Pixel(selected.left + 2, selected.top + 2));
    // A cell's rightmost pixel column is the grid line, even in a selected row.
    EXPECT_EQ(m_list->m_colors.gridLine, canvas.Pixel(selected.right - 1, selected.top + 2));
    const ZelRect other = CellRect(m_list->Geometry(), 1, kSize);
    EXPECT_NE(m_list->m_colors.selectedBackground, canvas.Pixel(other.left + 2, other.top + 2));

    // 40 percent done: the bar's left part differs from its right part, away from the centred text.
    const ZelRect done = CellRect(m_list->Geometry(), 0, kDone);
    // Probes sit 4 pixels below the top and 10 in from each side, away from the centred text. At
    // 40 percent the filled left differs from the empty right; at 0 percent the two match.
    const int y = done.top + 4;
    EXPECT_NE(canvas.Pixel(done.left + 10, y), canvas.Pixel(done.right - 10, y));
    const ZelRect empty = CellRect(m_list->Geometry(), 2, kDone);
    EXPECT_EQ(canvas.Pixel(empty.left + 10, empty.top + 4), canvas.Pixel(empty.right - 10, empty.top + 4));
}

TEST_F(ReportListTest, ColumnAndRowChildrenOfTheLayoutFillTheList) {
    ReportDialog dialog;
    // This second dialog lives only in this test and is destroyed at its end; SetUp's dialog stays
    // as it is.
    const CZelGuiListImpl* list = MakeList(dialog, kLayoutWithContent, sizeof kLayoutWithContent - 1);
    ASSERT_NE(nullptr, list);
    const CListCtrlData& data = list->Data();
    const struct {
        const wchar_t* title;
        int width;
        ZelCellFormat format;
        ZelCellEditor editor;
    } columns[] = {{L"When", 150, ZelCellFormat::kDate, ZelCellEditor::kDate},
                   {L"Files", 90, ZelCellFormat::kLong, ZelCellEditor::kEdit},
                   {L"Done", ZelListColumn().width, ZelCellFormat::kProgress, ZelCellEditor::kNone}};
    ASSERT_EQ(3, data.ColumnCount());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(columns[c].title, data.Column(c).title);
        EXPECT_EQ(columns[c].width, data.Column(c).width) << c;
        EXPECT_EQ(columns[c].format, data.Column(c).format) << c;
        EXPECT_EQ(columns[c].editor, data.Column(c).editor) << c;
    }
    // The second row's missing third cell reads as an empty string.
    const wchar_t* cells[][3] = {{L"20261212093015", L"48211", L"100"}, {L"20261211183002", L"9350", L""}};
    ASSERT_EQ(2, data.RowCount());
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(cells[row][c], data.CellText(row, c)) << row << "," << c;
    }
    ::DestroyWindow(dialog.m_hWnd);
}

// Other programs find these controls by their window classes.
TEST_F(ReportListTest, EveryListControlHasItsDeclaredWindowClass) {
    static const char kAllThree[] =
        "<Dlg Style='0' Caption='All' Width='620' Height='300'>"
        "<ID_OPTIONS ClassName='CZelGuiXmlOptionListCtrl' Left='0' Top='0' Width='200' Height='100'/>"
        "<ID_STRIP ClassName='CZelGuiXmlTableCtrlEx' Left='0' Top='100' Width='200' Height='30'/>"
        "<ID_LIST ClassName='CZelGuiXmlListCtrlEx' Left='0' Top='130' Width='200' Height='100'/>"
        "</Dlg>";
    ReportDialog dialog;
    // MakeList succeeds only if ID_LIST is found, whatever the other two controls are.
    ASSERT_NE(nullptr, MakeList(dialog, kAllThree, sizeof kAllThree - 1));
    const struct {
        const wchar_t* id;
        const wchar_t* windowClass;
    } cases[] = {{L"ID_OPTIONS", L"ZelGuiOptionListCtrl"},
                 {L"ID_STRIP", L"CZelGuiTableCtrlEx"},
                 {L"ID_LIST", L"ListCtrl"}};
    // Each control is looked up by its id, and its registered window class is compared with the
    // expected name.
    for (const auto& c : cases) {
        const CZelGuiWnd* control = dialog.Children().FindControl(c.id);
        ASSERT_NE(nullptr, control) << c.id;
        wchar_t windowClass[64] = {};
        ::GetClassNameW(control->m_hWnd, windowClass, 64);
        EXPECT_STREQ(c.windowClass, windowClass);
    }
    ::DestroyWindow(dialog.m_hWnd);
}

TEST_F(ReportListTest, TheHeaderClipboardFormatIsRegisteredByItsName) {
    // A zero format would mean registration failed. The name is read back to confirm it matches.
    const UINT format = m_list->HeaderClipboardFormat();
    ASSERT_NE(0u, format);
    wchar_t name[64] = {};
    ASSERT_GT(::GetClipboardFormatNameW(format, name, 64), 0);
    EXPECT_STREQ(L"HEADERCLIPBOARDFORMAT", name);
}

TEST_F(ReportListTest, PrintingTheClientPaintsTheCells) {
    m_list->SelectRow(0);
    Canvas canvas(600, 260);
    // WM_PRINTCLIENT draws into the given DC the same way a paint does, so the same selection and
    // grid pixels are checked.
    m_list->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    const ZelRect selected = CellRect(m_list->Geometry(), 0, kSize);
    EXPECT_EQ(m_list->m_colors.selectedBackground, canvas.Pixel(selected.left + 2, selected.top + 2));
    EXPECT_EQ(m_list->m_colors.gridLine, canvas.Pixel(selected.right - 1, selected.top + 2));
    // The list has only three rows. Row 3's cell falls below the last row and must show the plain
    // background.
    const ZelRect below = CellRect(m_list->Geometry(), 3, kSize);
    EXPECT_EQ(m_list->m_colors.background, canvas.Pixel(below.left + 2, below.top + 2)) << "under the last row";
}

}  // namespace
}  // namespace ZelGui
