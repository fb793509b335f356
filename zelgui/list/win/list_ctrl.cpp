/*
 * Implements the report list window. Rows and columns live in m_data. Each drawing, hit test or
 * scroll rebuilds a ZelReportGeometry from the column order, row height, first row and horizontal
 * scroll, and passes it to the layout functions. "Position" means a display place and "column"
 * means a data index: ColumnOrder maps the first to the second. Mouse and keyboard handlers change
 * selection, sort, column order, scroll or the open cell editor, then request a repaint. The
 * parent learns of user selections and accepted edits through WM_NOTIFY.
 */
#include "zelgui/list/win/list_ctrl.h"

#include <vsstyle.h>
#include <windowsx.h>

#include <cstdlib>

#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/list/layout_content.h"
#include "zelgui/list/win/print_children.h"
#include "zelgui/wnd/win/scroll_request.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

// A header press becomes a column drag only after the pointer moves more than this many pixels
// sideways. Otherwise the release sorts.
constexpr int kDragThreshold = 4;
// Rows scrolled per wheel notch.
constexpr int kWheelRows = 3;
constexpr int kHorizontalLine = 20;  // pixels per scroll-bar arrow click
// The combo's rectangle reaches this many rows below the cell, to hold its dropped list.
constexpr int kComboDropRows = 6;
// Long text ends in an ellipsis. DT_NOPREFIX shows & as written instead of as an underline marker.
constexpr UINT kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// Measures on a screen device context with the list font selected, restoring the previous object
// before release. The row height is the text height plus kListRowPadding.
int MeasureRowHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"Height", 6, &extent);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return extent.cy + kListRowPadding;
}

// The brush is freed by ScopedGdiObject when the call ends.
void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
}

void Frame(HDC dc, const RECT& rect, COLORREF colour) {
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FrameRect(dc, &rect, brush.Get());
}

// The grid runs along each cell's right and bottom edges.
void DrawGrid(HDC dc, const RECT& cell, COLORREF colour) {
    // Each line is one pixel wide and is drawn after the cell's fill and text, so it lies on top.
    Fill(dc, RECT{cell.right - 1, cell.top, cell.right, cell.bottom}, colour);
    Fill(dc, RECT{cell.left, cell.bottom - 1, cell.right, cell.bottom}, colour);
}

void DrawCellText(HDC dc, RECT rect, const std::wstring& text, COLORREF colour, UINT alignment) {
    // rect is a copy, so the inset stays local. It uses kCellTextPadding, the same padding
    // IsTextCutOff assumes, so the title tip appears exactly when drawn text is cut.
    InflateRect(&rect, -kCellTextPadding, 0);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), -1, &rect, kCellTextFormat | alignment);
}

UINT AlignmentOf(ZelCellFormat format) {
    // Numbers are right-aligned. Any other format is left-aligned.
    return format == ZelCellFormat::kLong || format == ZelCellFormat::kReal ? DT_RIGHT : DT_LEFT;
}

}  // namespace

void CZelGuiListImpl::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    // Columns go in before any row, so each row's cells have columns to go into. Cells are set by
    // their order in the XML row.
    const ZelReportContent content = ReportContentFromXml(reader.Element());
    for (const ZelListColumn& column : content.columns) InsertColumn(column);
    for (const std::vector<std::wstring>& cells : content.rows) {
        const int row = AddRow();
        for (size_t column = 0; column < cells.size(); ++column) SetItemText(row, static_cast<int>(column), cells[column]);
    }
}

// The row height is measured once, from the default font. RegisterClipboardFormatW returns the
// same id for the same name on each call.
CZelGuiListImpl::CZelGuiListImpl()
    : m_colors(DefaultListColors()),
      m_font(CZelGuiGlobalRes::Instance().GetFont(L"Default")),
      m_rowHeight(MeasureRowHeight(m_font)),
      m_headerClipboardFormat(RegisterClipboardFormatW(L"HEADERCLIPBOARDFORMAT")) {}

// CloseThemes resets both handles to null, so calling it again after WM_DESTROY does nothing.
CZelGuiListImpl::~CZelGuiListImpl() { CloseThemes(); }

void CZelGuiListImpl::Redraw() {
    // Does nothing before the window exists. The background is not erased, because painting covers
    // the whole client.
    if (IsWindow()) InvalidateRect(m_hWnd, nullptr, FALSE);
}

int CZelGuiListImpl::InsertColumn(const ZelListColumn& column) {
    const int index = m_data.AddColumn(column);
    // Scroll bars are updated only once a window exists, because they depend on its client size.
    if (IsWindow()) UpdateScrollBar();
    Redraw();
    return index;
}

int CZelGuiListImpl::AddRow(uint32_t data) {
    const int row = m_data.AddRow(data);
    if (IsWindow()) UpdateScrollBar();
    Redraw();
    return row;
}

bool CZelGuiListImpl::SetItemText(int row, int column, const std::wstring& text) {
    if (!m_data.SetCellText(row, column, text)) return false;
    Redraw();
    return true;
}

bool CZelGuiListImpl::SortByColumn(int column) {
    // An open edit is accepted first, because sorting may move its row.
    if (IsEditing()) EndEdit(true);
    // The selection follows its row, found again by the row's item word and cells.
    const bool hadSelection = m_selectedRow != kNoRow;
    ZelListRow selected;
    if (hadSelection) {
        // Snapshot of the selected row's item word and cell texts, taken while it still has its
        // old index.
        selected.data = m_data.RowData(m_selectedRow);
        for (int c = 0; c < m_data.ColumnCount(); ++c) selected.cells.push_back(m_data.CellText(m_selectedRow, c));
    }
    // When the data refuses the sort, the selection and the picture stay as they were.
    if (!m_data.SortByColumn(column)) return false;
    m_selectedRow = hadSelection ? m_data.FindRow(selected) : kNoRow;
    Redraw();
    return true;
}

bool CZelGuiListImpl::MoveColumn(int from, int to) {
    if (!m_data.MoveColumn(from, to)) return false;
    Redraw();
    return true;
}

bool CZelGuiListImpl::SelectRow(int row) {
    // Out-of-range rows and the row already selected change nothing and return false, so callers
    // can tell a real change apart.
    if (row < 0 || row >= m_data.RowCount() || row == m_selectedRow) return false;
    m_selectedRow = row;
    Redraw();
    return true;
}

void CZelGuiListImpl::SelectByUser(int row) {
    // Only selections made by the user notify the parent. SelectRow called from code stays silent.
    if (SelectRow(row)) Notify(kListRowSelected, row, kNoCell);
}

// Rebuilt from current state on every call. Widths follow display order, so position i uses the
// width of ColumnOrder()[i].
ZelReportGeometry CZelGuiListImpl::Geometry() const {
    ZelReportGeometry geometry;
    for (int column : m_data.ColumnOrder()) geometry.widths.push_back(m_data.Column(column).width);
    geometry.headerHeight = HeaderHeight();
    geometry.rowHeight = m_rowHeight;
    geometry.firstRow = m_firstRow;
    geometry.scrollLeft = m_scrollLeft;
    return geometry;
}

int CZelGuiListImpl::PositionOf(int column) const {
    // Linear search in the display order. A column not in the order gives kNoCell.
    const std::vector<int>& order = m_data.ColumnOrder();
    for (size_t position = 0; position < order.size(); ++position) {
        if (order[position] == column) return static_cast<int>(position);
    }
    return kNoCell;
}

RECT CZelGuiListImpl::ClientCell(int row, int column) const {
    return ToRect(CellRect(Geometry(), row, PositionOf(column)));
}

void CZelGuiListImpl::Notify(UINT code, int row, int column) {
    ZelListNotify notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(m_hWnd));
    notify.hdr.code = code;
    notify.row = row;
    notify.column = column;
    ::SendMessageW(GetParent(m_hWnd), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

int CZelGuiListImpl::VisibleRows() const {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // Only whole rows count, by integer division. A client 130 high with header 24 and rows 28
    // shows 3.
    const int rows = (client.bottom - HeaderHeight()) / m_rowHeight;
    return rows > 0 ? rows : 0;
}

void CZelGuiListImpl::UpdateScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Both ranges are inclusive, hence count - 1. The vertical bar counts rows and the horizontal
    // bar counts pixels, with the page set to what fits. Ten rows with 3 visible give range 0..9
    // and page 3.
    info.nMax = m_data.RowCount() - 1;
    info.nPage = static_cast<UINT>(VisibleRows());
    info.nPos = m_firstRow;
    SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    info.nMax = ReportWidth(Geometry()) - 1;
    info.nPage = static_cast<UINT>(ClientWidth());
    info.nPos = m_scrollLeft;
    SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
}

// An open edit is accepted first: its cell moves away.
void CZelGuiListImpl::MoveScroll(int bar, int& position, int clamped) {
    // position refers to m_firstRow or m_scrollLeft. An unchanged value returns early, so the open
    // edit stays open.
    if (clamped == position) return;
    if (IsEditing()) EndEdit(true);
    position = clamped;
    SetScrollPos(m_hWnd, bar, clamped, TRUE);
    Redraw();
}

void CZelGuiListImpl::ScrollToRow(int row) {
    // The largest first row that still fills the view. Ten rows with 3 visible give 7, and fewer
    // rows than fit give 0.
    const int lowest = m_data.RowCount() > VisibleRows() ? m_data.RowCount() - VisibleRows() : 0;
    MoveScroll(SB_VERT, m_firstRow, row < 0 ? 0 : (row > lowest ? lowest : row));
}

void CZelGuiListImpl::OnVScroll(int request) {
    // Lines move one row, pages move the visible rows, and the total is the row count.
    ScrollToRow(ScrollRequestTarget(m_hWnd, SB_VERT, request, m_firstRow, {1, VisibleRows(), m_data.RowCount()}));
}

int CZelGuiListImpl::ClientWidth() const {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // A client rectangle starts at 0, so its right edge is the width.
    return client.right;
}

void CZelGuiListImpl::ScrollToLeft(int left) {
    MoveScroll(SB_HORZ, m_scrollLeft, ClampScrollLeft(Geometry(), ClientWidth(), left));
}

// The smallest scroll that shows the whole column, or its left part when it is wider than the list.
void CZelGuiListImpl::ScrollColumnIntoView(int column) {
    // ColumnSpan already subtracts the scroll, so adding m_scrollLeft back gives edges within the
    // whole report.
    const ZelRect span = ColumnSpan(Geometry(), PositionOf(column), 0, 0);
    const int columnLeft = span.left + m_scrollLeft;
    const int columnRight = span.right + m_scrollLeft;
    int wanted = m_scrollLeft;
    // The right edge is fitted first and the left edge second, so a column wider than the client
    // shows its left part. Example: client 200, scroll 0, column at 150..230 gives 30, and 150 is
    // not below 30, so 30 stays.
    if (columnRight > wanted + ClientWidth()) wanted = columnRight - ClientWidth();
    if (columnLeft < wanted) wanted = columnLeft;
    ScrollToLeft(wanted);
}

void CZelGuiListImpl::OnHScroll(int request) {
    const ZelScrollSteps steps{kHorizontalLine, ClientWidth(), ReportWidth(Geometry())};
    ScrollToLeft(ScrollRequestTarget(m_hWnd, SB_HORZ, request, m_scrollLeft, steps));
}

bool CZelGuiListImpl::EditCell(int row, int column) {
    if (row < 0 || row >= m_data.RowCount() || column < 0 || column >= m_data.ColumnCount()) return false;
    if (IsEditing()) EndEdit(true);
    // The row and column are brought into view before the cell rectangle is read, so the editor
    // opens over the visible cell.
    if (row < m_firstRow || row >= m_firstRow + VisibleRows()) ScrollToRow(row);
    ScrollColumnIntoView(column);
    const ZelListColumn& described = m_data.Column(column);
    const RECT cell = ClientCell(row, column);
    const std::wstring& text = m_data.CellText(row, column);
    // The edit target is set before an editor starts. It is cleared again below if no editor
    // starts, including for a column whose editor is kNone.
    m_editRow = row;
    m_editColumn = column;
    bool started = false;
    switch (described.editor) {
        case ZelCellEditor::kEdit:
            started = m_edit.Begin(this, m_hWnd, cell, text);
            break;
        case ZelCellEditor::kCombo: {
            m_combo.SetChoices(described.choices);
            RECT dropped = cell;
            dropped.bottom += kComboDropRows * m_rowHeight;
            started = m_combo.Begin(this, m_hWnd, dropped, text);
            break;
        }
        case ZelCellEditor::kDate:
            started = m_date.Begin(this, m_hWnd, cell, text);
            break;
        case ZelCellEditor::kNone:
            break;
    }
    if (started) return true;
    m_editRow = kNoRow;
    m_editColumn = kNoColumn;
    return false;
}

// m_editRow and m_editColumn are always set and cleared together, so one of them is enough.
bool CZelGuiListImpl::IsEditing() const { return m_editRow != kNoRow; }

std::wstring CZelGuiListImpl::EditorText(ZelCellEditor editor) const {
    switch (editor) {
        case ZelCellEditor::kEdit:
            return m_edit.EditedText();
        case ZelCellEditor::kCombo:
            return m_combo.EditedText();
        case ZelCellEditor::kDate:
            return m_date.EditedText();
        default:
            return std::wstring();
    }
}

void CZelGuiListImpl::EndEdit(bool accepted) {
    // The edit state is cleared before the editors are hidden and the text is stored, so any
    // EndEdit reached again meanwhile returns at once.
    if (!IsEditing()) return;
    const int row = m_editRow;
    const int column = m_editColumn;
    m_editRow = kNoRow;
    m_editColumn = kNoColumn;
    // The text is read while the editor still holds it, before all three editors are hidden.
    const std::wstring text = EditorText(m_data.Column(column).editor);
    m_edit.Hide();
    m_combo.Hide();
    m_date.Hide();
    // The parent is told only when the edit is accepted and SetEditedText takes the text.
    if (accepted && m_data.SetEditedText(row, column, text)) Notify(kListCellEdited, row, column);
    Redraw();
}

void CZelGuiListImpl::PaintHeader(HDC dc, int position) {
    const RECT rect = ToRect(HeaderRect(Geometry(), position));
    const int column = m_data.ColumnOrder()[static_cast<size_t>(position)];
    const bool pressed = position == m_pressedPosition;
    const bool hot = position == m_hotPosition;
    if (m_headerTheme) {
        // Pressed outranks hot. The theme, when one is open, replaces the colour-table fill and
        // border.
        const int state = pressed ? HIS_PRESSED : (hot ? HIS_HOT : HIS_NORMAL);
        DrawThemeBackground(m_headerTheme, dc, HP_HEADERITEM, state, &rect, nullptr);
    } else {
        const COLORREF plain = hot ? m_colors.hotHeaderBackground : m_colors.headerBackground;
        Fill(dc, rect, pressed ? m_colors.pressedHeaderBackground : plain);
        DrawGrid(dc, rect, m_colors.headerBorder);
    }
    DrawCellText(dc, rect, m_data.Column(column).title, m_colors.headerText, DT_LEFT);
}

COLORREF CZelGuiListImpl::CellBackground(int row, int column) const {
    // Selection outranks the sorted column, which outranks the alternating row colours chosen by
    // the data row's parity.
    if (row == m_selectedRow) return m_colors.selectedBackground;
    if (column == m_data.SortColumn()) return m_colors.sortedColumnBackground;
    return row % 2 ? m_colors.oddRowBackground : m_colors.evenRowBackground;
}

void CZelGuiListImpl::PaintProgress(HDC dc, const RECT& cell, const std::wstring& text) {
    // wcstol reads the leading number only. Text that does not start with a number gives 0 and an
    // empty bar.
    const int percent = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    RECT bar = cell;
    // The 2-pixel inset matches the inner rectangle ProgressFill uses, so the fill lines up with
    // the bar.
    InflateRect(&bar, -2, -2);
    const RECT fill = ToRect(ProgressFill(ToZelRect(cell), percent));
    if (m_progressTheme) {
        DrawThemeBackground(m_progressTheme, dc, PP_BAR, 0, &bar, nullptr);
        DrawThemeBackground(m_progressTheme, dc, PP_CHUNK, 0, &fill, nullptr);
    } else {
        Fill(dc, bar, m_colors.progressBackground);
        Frame(dc, bar, m_colors.progressBorder);
        Fill(dc, fill, m_colors.progressFill);
        // A fill of 0 percent has no width, so it gets no frame.
        if (fill.right > fill.left) Frame(dc, fill, m_colors.progressFillBorder);
    }
}

void CZelGuiListImpl::PaintCell(HDC dc, int row, int position) {
    const int column = m_data.ColumnOrder()[static_cast<size_t>(position)];
    const ZelCellFormat format = m_data.Column(column).format;
    const RECT rect = ToRect(CellRect(Geometry(), row, position));
    Fill(dc, rect, CellBackground(row, column));
    const std::wstring& stored = m_data.CellText(row, column);
    // The bar is drawn under the text, and the text is then centred over it. An empty progress
    // cell shows no bar.
    if (format == ZelCellFormat::kProgress && !stored.empty()) PaintProgress(dc, rect, stored);
    const COLORREF textColour = row == m_selectedRow ? m_colors.selectedText : m_colors.text;
    const UINT alignment = format == ZelCellFormat::kProgress ? DT_CENTER : AlignmentOf(format);
    DrawCellText(dc, rect, DisplayedCellText(format, stored), textColour, alignment);
    DrawGrid(dc, rect, m_colors.gridLine);
}

void CZelGuiListImpl::DoPaint(HDC dc) {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // Restores the DC's selections and modes when painting ends, so the font and background mode
    // set below do not leak to the caller's DC.
    const ScopedDcState restore(dc);
    Fill(dc, client, m_colors.background);
    SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    const int columns = m_data.ColumnCount();
    for (int position = 0; position < columns; ++position) PaintHeader(dc, position);
    // One row past the whole rows is painted, to fill the partly shown row at the bottom. With
    // firstRow 0 and 3 visible rows, rows 0 to 3 are drawn.
    const int lastRow = m_firstRow + VisibleRows() + 1;
    for (int row = m_firstRow; row < m_data.RowCount() && row < lastRow; ++row) {
        for (int position = 0; position < columns; ++position) PaintCell(dc, row, position);
    }
    if (m_selectedRow == kNoRow || GetFocus() != m_hWnd || columns == 0) return;
    const ZelReportGeometry geometry = Geometry();
    // The focus frame runs from the first position's left to the last position's right, and is
    // drawn only while the list has focus.
    RECT row = ToRect(CellRect(geometry, m_selectedRow, 0));
    row.right = CellRect(geometry, m_selectedRow, columns - 1).right;
    Frame(dc, row, m_colors.focusFrame);
}

void CZelGuiListImpl::Paint(HWND hWnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    // Drawn off screen first, so that a repaint does not flicker.
    HDC memory = CreateCompatibleDC(dc);
    // The bitmap matches the client size and is compatible with the screen DC. The old selection
    // is restored before DeleteDC.
    ScopedGdiObject<HBITMAP> buffer(CreateCompatibleBitmap(dc, client.right, client.bottom));
    const HGDIOBJ previous = SelectObject(memory, buffer.Get());
    DoPaint(memory);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    EndPaint(hWnd, &paint);
}

void CZelGuiListImpl::OnLButtonDown(int x, int y) {
    // Focus is taken first, so keys and the focus frame follow the click.
    SetFocus(m_hWnd);
    const ZelCellHit hit = HitTestReport(Geometry(), m_data.RowCount(), x, y);
    if (hit.onHeader) {
        if (hit.position == kNoCell) return;
        m_pressedPosition = hit.position;
        m_pressX = x;
        m_dragging = false;
        // Capture keeps mouse moves and the release coming while the pointer leaves the list
        // during a press or drag.
        SetCapture(m_hWnd);
        Redraw();
        return;
    }
    if (hit.row == kNoCell) return;
    // A click on the row already selected edits the cell under it.
    const bool wasSelected = hit.row == m_selectedRow;
    SelectByUser(hit.row);
    if (wasSelected && hit.position != kNoCell)
        EditCell(hit.row, m_data.ColumnOrder()[static_cast<size_t>(hit.position)]);
}

void CZelGuiListImpl::ShowDropArrows(int x) {
    const ZelReportGeometry geometry = Geometry();
    const int gap = DropGap(geometry, x);
    const int columns = m_data.ColumnCount();
    // Gap equal to the count means past the last column, so its right edge marks the drop line.
    const int edge = gap < columns ? HeaderRect(geometry, gap).left : HeaderRect(geometry, columns - 1).right;
    POINT top{edge, 0};
    POINT bottom{edge, HeaderHeight()};
    // The popup is positioned in screen coordinates.
    ClientToScreen(m_hWnd, &top);
    ClientToScreen(m_hWnd, &bottom);
    m_dropArrows.Show(m_hWnd, top.x, top.y, bottom.y, m_colors.dropArrows);
}

void CZelGuiListImpl::OnMouseMove(int x, int y) {
    if (m_pressedPosition != kNoCell) {
        // Once the threshold is passed, the press stays a drag for good, even if the pointer comes
        // back.
        m_dragging = m_dragging || std::abs(x - m_pressX) > kDragThreshold;
        if (m_dragging) ShowDropArrows(x);
        return;
    }
    // Tracking is armed again on each move, so WM_MOUSELEAVE arrives to clear the hot header and
    // the tip.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
    TrackMouseEvent(&track);
    const ZelCellHit hit = HitTestReport(Geometry(), m_data.RowCount(), x, y);
    SetHotHeader(hit.onHeader ? hit.position : kNoCell);
    UpdateTitleTip(hit);
}

void CZelGuiListImpl::OnLButtonUp(int x) {
    if (m_pressedPosition == kNoCell) return;
    // Saved and cleared before ReleaseCapture, which sends WM_CAPTURECHANGED, and that handler
    // clears the same state.
    const int pressed = m_pressedPosition;
    const bool dragged = m_dragging;
    m_pressedPosition = kNoCell;
    m_dragging = false;
    ReleaseCapture();
    m_dropArrows.Hide();
    if (dragged) {
        // The drop gap at release becomes a target relative to the pressed position. A short press
        // instead sorts by the data column shown at that position.
        MoveColumn(pressed, DropTarget(pressed, DropGap(Geometry(), x)));
    } else {
        SortByColumn(m_data.ColumnOrder()[static_cast<size_t>(pressed)]);
    }
    Redraw();
}

void CZelGuiListImpl::SetHotHeader(int position) {
    // A repaint happens only when the hot position really changes, which keeps mouse moves cheap.
    if (position == m_hotPosition) return;
    m_hotPosition = position;
    Redraw();
}

void CZelGuiListImpl::UpdateTitleTip(const ZelCellHit& hit) {
    // No tip is shown during an edit or off a cell.
    if (hit.row == kNoCell || hit.position == kNoCell || IsEditing()) return m_titleTip.Hide();
    const int column = m_data.ColumnOrder()[static_cast<size_t>(hit.position)];
    const std::wstring text = DisplayedCellText(m_data.Column(column).format, m_data.CellText(hit.row, column));
    RECT cell = ToRect(CellRect(Geometry(), hit.row, hit.position));
    HDC dc = GetDC(m_hWnd);
    const HGDIOBJ previous = SelectObject(dc, m_font);
    SIZE extent{};
    // Measured in the list font, the same font cells are drawn with.
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(m_hWnd, dc);
    if (!IsTextCutOff(ToZelRect(cell), extent.cx)) return m_titleTip.Hide();
    // The RECT is two POINTs, so both corners are mapped to screen coordinates for the popup.
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    m_titleTip.Show(m_hWnd, cell, text, m_font, m_colors.titleTipBackground, m_colors.titleTipBorder, m_colors.text);
}

void CZelGuiListImpl::OpenThemes(HWND hWnd) {
    // Old handles are closed first, so a theme change does not leak them. A null theme makes
    // painting fall back to the colour table.
    CloseThemes();
    m_headerTheme = OpenThemeData(hWnd, L"HEADER");
    m_progressTheme = OpenThemeData(hWnd, L"PROGRESS");
}

void CZelGuiListImpl::CloseThemes() {
    if (m_headerTheme) CloseThemeData(m_headerTheme);
    if (m_progressTheme) CloseThemeData(m_progressTheme);
    m_headerTheme = m_progressTheme = nullptr;
}

bool CZelGuiListImpl::EditSelectedRow() {
    if (m_selectedRow == kNoRow) return false;
    // Opens the first column, in display order, whose editor starts.
    for (int column : m_data.ColumnOrder()) {
        if (EditCell(m_selectedRow, column)) return true;
    }
    return false;
}

void CZelGuiListImpl::OnKeyDown(UINT key) {
    // Up from no selection picks row 0. Moves past either end are refused by SelectRow and send no
    // notification.
    if (key == VK_UP) SelectByUser(m_selectedRow == kNoRow ? 0 : m_selectedRow - 1);
    if (key == VK_DOWN) SelectByUser(m_selectedRow + 1);
    // F2 is the keyboard's way into an edit, as in the system's own lists.
    if (key == VK_F2) EditSelectedRow();
}

BOOL CZelGuiListImpl::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Returning FALSE leaves the message to default handling, and TRUE uses result.
    result = 0;
    switch (message) {
        case WM_CREATE:
            OpenThemes(hWnd);
            return FALSE;
        case WM_THEMECHANGED:
            OpenThemes(hWnd);
            return FALSE;
        case WM_DESTROY:
            CloseThemes();
            return FALSE;
        case WM_PAINT:
            Paint(hWnd);
            return TRUE;
        case WM_PRINTCLIENT:
            DoPaint(reinterpret_cast<HDC>(wParam));
            return TRUE;
        case WM_PRINT:
            result = PrintWithChildren(hWnd, reinterpret_cast<HDC>(wParam), lParam);
            return TRUE;
        case WM_ERASEBKGND:
            // Nothing is erased here, because painting fills the whole client itself.
            result = 1;
            return TRUE;
        case WM_GETFONT:
            result = reinterpret_cast<LRESULT>(m_font);
            return TRUE;
        case WM_GETDLGCODE:
            // Keeps the arrow keys in the list instead of letting a dialog use them to move focus.
            result = DLGC_WANTARROWS;
            return TRUE;
        case WM_SIZE:
            UpdateScrollBar();
            // The client size changed, so the horizontal scroll is clamped again to the new limit.
            ScrollToLeft(m_scrollLeft);
            return FALSE;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam));
            return TRUE;
        case WM_HSCROLL:
            OnHScroll(LOWORD(wParam));
            return TRUE;
        case WM_MOUSEWHEEL:
            // One notch is WHEEL_DELTA. A delta of -240 (down) moves the first row 6 rows on, and
            // ScrollToRow clamps the result.
            ScrollToRow(m_firstRow - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelRows);
            return TRUE;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<UINT>(wParam));
            return TRUE;
        case WM_LBUTTONDOWN:
            OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return TRUE;
        case WM_LBUTTONDBLCLK: {
            const ZelCellHit hit =
                HitTestReport(Geometry(), m_data.RowCount(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            if (hit.row != kNoCell && hit.position != kNoCell) {
                EditCell(hit.row, m_data.ColumnOrder()[static_cast<size_t>(hit.position)]);
            }
            return TRUE;
        }
        case WM_MOUSEMOVE:
            OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return TRUE;
        case WM_MOUSELEAVE:
            m_titleTip.Hide();
            SetHotHeader(kNoCell);
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Redraw();
            return FALSE;
        case WM_CTLCOLOREDIT: {
            // The stock DC brush follows the colour table without a brush of our own to keep in step.
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, m_colors.editorBackground);
            SetDCBrushColor(dc, m_colors.editorBackground);
            result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
            return TRUE;
        }
        case WM_LBUTTONUP:
            OnLButtonUp(GET_X_LPARAM(lParam));
            return TRUE;
        case WM_CAPTURECHANGED:
            // Another window took capture mid-press, so the press is dropped without sorting or
            // moving a column.
            if (reinterpret_cast<HWND>(lParam) != hWnd) {
                m_pressedPosition = kNoCell;
                m_dragging = false;
                m_dropArrows.Hide();
            }
            return FALSE;
    }
    return FALSE;
}

}  // namespace ZelGui
