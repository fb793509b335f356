// CZelGuiListImpl (XML class "CZelGuiXmlListCtrlEx"): an owner-drawn report list over CListCtrlData:
// header clicks sort, header drags reorder, cut-off cells get title tips, cells edit in place.
// It owns its data, editors, tip, arrows and themes; cells and rows out of range are passed over.
// Made from a layout, it starts with the element's Column and Row children; it prints like it paints.
#pragma once

#include <windows.h>

#include <uxtheme.h>

#include <string>

#include "zelgui/list/list_ctrl_data.h"
#include "zelgui/list/report_layout.h"
#include "zelgui/list/win/drop_arrows.h"
#include "zelgui/list/win/list_colors.h"
#include "zelgui/list/win/list_editors.h"
#include "zelgui/list/win/title_tip.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

// Added to the height of the text "Height" in the Default font to make a row.
constexpr int kListRowPadding = 12;

// WM_NOTIFY codes the list sends its parent.
constexpr UINT kListRowSelected = 1;
constexpr UINT kListCellEdited = 2;

struct ZelListNotify {
    NMHDR hdr;
    int row;
    int column;  // kListCellEdited only
};

class CZelGuiListImpl : public CZelGuiWndImpl<CZelGuiListImpl, CZelGuiWnd, CZelGuiCreateWnd>, public IListEditorOwner {
public:
    static const wchar_t* GetWndClassName() { return L"ListCtrl"; }
    CZelGuiListImpl();
    CZelGuiListImpl(const CZelGuiListImpl&) = delete;
    CZelGuiListImpl& operator=(const CZelGuiListImpl&) = delete;
    ~CZelGuiListImpl() override;

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    int InsertColumn(const ZelListColumn& column);
    int AddRow(uint32_t data = 0);
    bool SetItemText(int row, int column, const std::wstring& text);
    bool SortByColumn(int column);
    bool MoveColumn(int from, int to);
    const CListCtrlData& Data() const { return m_data; }
    // The format a column carries while it is dragged, by the name every
    // window of the system registers for it, so that a drop target outside
    // the list can tell a header drag.
    UINT HeaderClipboardFormat() const { return m_headerClipboardFormat; }

    // The header is a row of titles, as tall as the rows under it.
    int HeaderHeight() const { return m_rowHeight; }
    int RowHeight() const { return m_rowHeight; }
    int SelectedRow() const { return m_selectedRow; }
    bool SelectRow(int row);

    // Starts the column's editor over the cell; false when it has none or the cell does not exist.
    bool EditCell(int row, int column);
    // Edits the selected row's first cell, in display order, that has an editor.
    bool EditSelectedRow();
    bool IsEditing() const;
    void EndEdit(bool accepted) override;

    ZelReportGeometry Geometry() const;
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    ZelListColors m_colors;
    CTitleTip m_titleTip;
    CDropArrows m_dropArrows;

private:
    void Redraw();
    void SelectByUser(int row);
    void Notify(UINT code, int row, int column);
    int PositionOf(int column) const;
    RECT ClientCell(int row, int column) const;
    int VisibleRows() const;
    void UpdateScrollBar();
    void MoveScroll(int bar, int& position, int clamped);
    void ScrollToRow(int row);
    void OnVScroll(int request);
    int ClientWidth() const;
    void ScrollToLeft(int left);
    void ScrollColumnIntoView(int column);
    void OnHScroll(int request);
    std::wstring EditorText(ZelCellEditor editor) const;
    COLORREF CellBackground(int row, int column) const;
    void PaintHeader(HDC dc, int position);
    void PaintCell(HDC dc, int row, int position);
    void PaintProgress(HDC dc, const RECT& cell, const std::wstring& text);
    void Paint(HWND hWnd);
    void OnKeyDown(UINT key);
    void OnLButtonDown(int x, int y);
    void ShowDropArrows(int x);
    void OnMouseMove(int x, int y);
    void OnLButtonUp(int x);
    void SetHotHeader(int position);
    void UpdateTitleTip(const ZelCellHit& hit);
    void OpenThemes(HWND hWnd);
    void CloseThemes();

    CListCtrlData m_data;
    HFONT m_font;
    int m_rowHeight;
    UINT m_headerClipboardFormat;
    int m_selectedRow = kNoRow;
    int m_firstRow = 0;
    int m_scrollLeft = 0;
    CListEdit m_edit;
    CListCombo m_combo;
    CListDate m_date;
    int m_editRow = kNoRow;
    int m_editColumn = kNoColumn;
    HTHEME m_headerTheme = nullptr;
    HTHEME m_progressTheme = nullptr;
    int m_hotPosition = kNoCell;
    int m_pressedPosition = kNoCell;
    int m_pressX = 0;
    bool m_dragging = false;
};

}  // namespace ZelGui
