// CZelGuiTableCtrlEx (XML class "CZelGuiXmlTableCtrlEx"): a strip of text
// items, one of them selected, measured and drawn through a replaceable
// callback. It owns its default callback, never one set by its owner.
// Made from a layout, it starts with the element's Item children.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/list/table_strip_layout.h"
#include "zelgui/list/win/draw_item_callback.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

// WM_NOTIFY code the strip sends its parent when the user selects another item.
constexpr UINT kTableSelectionChanged = 1;

struct ZelTableNotify {
    NMHDR hdr;
    int item;
};

constexpr UINT kTableDialogCode = DLGC_WANTARROWS | DLGC_WANTALLKEYS;

template <class T>
class CZelGuiTableCtrlExImpl : public CZelGuiWndImpl<T, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetWndClassName() { return L"CZelGuiTableCtrlEx"; }
    CZelGuiTableCtrlExImpl();

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);


    int AddItem(const std::wstring& text);
    const ZelTableStrip& Items() const { return m_strip; }
    // Selects without notifying; false when nothing changed.
    bool SelectItem(int index);
    // The caller keeps owning callback; null brings the plain one back.
    void SetDrawItemCallBack(IDrawItemCallBack* callback);

    // Item rectangles for the current font and texts.
    void LayoutItems();
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    COLORREF m_textColor;
    COLORREF m_backgroundColor;
    COLORREF m_mainColor;     // the selected item's background
    COLORREF m_hotTextColor;  // the selected item's text

protected:
    void SelectByUser(int index);
    void OnKeyDown(UINT key);

    ZelTableStrip m_strip;
    CDrawItemCallBack m_plainCallback;
    IDrawItemCallBack* m_callback;
    HFONT m_font = nullptr;
};

class CZelGuiTableCtrlEx : public CZelGuiTableCtrlExImpl<CZelGuiTableCtrlEx> {};

}  // namespace ZelGui
