/*
 * Keeps a row of text items with at most one selected, and drives it from window messages.
 * ApplyXmlAttributes takes the parent's font and the layout's colours and adds the element's
 * items. AddItem and SelectItem change the ZelTableStrip and mark the window for repainting.
 * Before each paint or click hit-test, LayoutItems measures every text through the current
 * callback with the control's font, so item rectangles follow the current font and texts.
 * Selections made by keys or clicks go through SelectByUser, which notifies the parent only when
 * the selection really changed.
 */
#include "zelgui/list/win/table_ctrl_ex.h"

#include <windowsx.h>

#include <vector>

#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/list/layout_content.h"
#include "zelgui/wnd/win/paint_messages.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

// Starts from the current value, so the colour keeps its default whenever GetColorAttr reports
// failure.
void ReadColour(CZelGuiXmlObject& reader, const wchar_t* name, COLORREF& colour) {
    ZelDword read = colour;
    if (GetColorAttr(reader, name, read)) colour = read;
}

}  // namespace

template <class T>
void CZelGuiTableCtrlExImpl<T>::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent) {
    // The strip takes the parent's font. FALSE skips a repaint, because the window is only being
    // set up here.
    this->SendMessage(WM_SETFONT, static_cast<WPARAM>(::SendMessageW(parent, WM_GETFONT, 0, 0)), FALSE);
    ReadColour(reader, L"TextColor", m_textColor);
    ReadColour(reader, L"BkColor", m_backgroundColor);
    ReadColour(reader, L"MainColor", m_mainColor);
    ReadColour(reader, L"HotTextColor", m_hotTextColor);
    // Items are appended in the element's order.
    for (const std::wstring& text : StripItemsFromXml(reader.Element())) AddItem(text);
}

// System colours are the defaults, so a layout with no colour attributes still draws readably.
template <class T>
CZelGuiTableCtrlExImpl<T>::CZelGuiTableCtrlExImpl()
    : m_textColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_backgroundColor(GetSysColor(COLOR_WINDOW)),
      m_mainColor(GetSysColor(COLOR_HIGHLIGHT)),
      m_hotTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_callback(&m_plainCallback) {}

template <class T>
int CZelGuiTableCtrlExImpl<T>::AddItem(const std::wstring& text) {
    const int index = m_strip.AddItem(text);
    // FALSE means no erase: WM_ERASEBKGND is swallowed and DoPaint fills the whole client itself.
    if (this->IsWindow()) InvalidateRect(this->m_hWnd, nullptr, FALSE);
    return index;
}

template <class T>
bool CZelGuiTableCtrlExImpl<T>::SelectItem(int index) {
    if (!m_strip.Select(index)) return false;
    if (this->IsWindow()) InvalidateRect(this->m_hWnd, nullptr, FALSE);
    return true;
}

template <class T>
void CZelGuiTableCtrlExImpl<T>::SetDrawItemCallBack(IDrawItemCallBack* callback) {
    // Only the raw pointer is kept, so a callback set here must outlive every later measure and
    // paint.
    m_callback = callback ? callback : &m_plainCallback;
}

template <class T>
void CZelGuiTableCtrlExImpl<T>::LayoutItems() {
    RECT client{};
    GetClientRect(this->m_hWnd, &client);
    HDC dc = GetDC(this->m_hWnd);
    std::vector<int> widths;
    {
        // The inner scope ends before ReleaseDC, so the DC's state is restored while it is still
        // held.
        const ScopedDcState restore(dc);
        if (m_font) SelectObject(dc, m_font);
        for (int i = 0; i < m_strip.Count(); ++i) {
            // Each item is measured against the whole client rectangle, and only the resulting
            // width is kept; widths[i] belongs to item i.
            RECT measured = client;
            m_callback->MeasureItem(dc, measured, m_strip.Text(i));
            widths.push_back(measured.right - measured.left);
        }
    }
    ReleaseDC(this->m_hWnd, dc);
    m_strip.Layout(widths, ToZelRect(client));
}

template <class T>
void CZelGuiTableCtrlExImpl<T>::DoPaint(HDC dc) {
    // Lays out again first, so the rectangles match the font and texts in use at this paint.
    LayoutItems();
    RECT client{};
    GetClientRect(this->m_hWnd, &client);
    const ScopedDcState restore(dc);
    ScopedGdiObject<HBRUSH> background(CreateSolidBrush(m_backgroundColor));
    ScopedGdiObject<HBRUSH> selected(CreateSolidBrush(m_mainColor));
    FillRect(dc, &client, background.Get());
    if (m_font) SelectObject(dc, m_font);
    // TRANSPARENT keeps text from overwriting the selected item's fill.
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < m_strip.Count(); ++i) {
        RECT item = ToRect(m_strip.ItemRects()[static_cast<size_t>(i)]);
        const bool isSelected = i == m_strip.Selected();
        if (isSelected) FillRect(dc, &item, selected.Get());
        SetTextColor(dc, isSelected ? m_hotTextColor : m_textColor);
        m_callback->DrawItem(dc, item, m_strip.Text(i));
    }
}

template <class T>
void CZelGuiTableCtrlExImpl<T>::SelectByUser(int index) {
    // Out-of-range or unchanged selections stop here and send no notification.
    if (!SelectItem(index)) return;
    ZelTableNotify notify{};
    notify.hdr.hwndFrom = this->m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(this->m_hWnd));
    notify.hdr.code = kTableSelectionChanged;
    notify.item = index;
    ::SendMessageW(GetParent(this->m_hWnd), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

template <class T>
void CZelGuiTableCtrlExImpl<T>::OnKeyDown(UINT key) {
    const int selected = m_strip.Selected();
    // With nothing selected, Left picks item 0. From item 0, Left asks for -1 and Right past the
    // end asks for Count(); SelectItem rejects both, so the selection stays put.
    if (key == VK_LEFT) SelectByUser(selected == kNoTableItem ? 0 : selected - 1);
    if (key == VK_RIGHT) SelectByUser(selected + 1);
}

template <class T>
BOOL CZelGuiTableCtrlExImpl<T>::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                     LRESULT& result) {
    result = 0;
    // Paint messages, including WM_PRINTCLIENT, are answered by DoPaint.
    if (AnswerPaintMessages(hWnd, message, wParam, [this](HDC dc) { DoPaint(dc); })) return TRUE;
    switch (message) {
        case WM_ERASEBKGND:
            result = 1;
            return TRUE;
        case WM_GETDLGCODE:
            // Asks the dialog manager to pass arrow and other keys here, rather than using them to
            // move focus.
            result = kTableDialogCode;
            return TRUE;
        case WM_SETFONT:
            // The font is only referenced, not owned. LOWORD(lParam) is the caller's redraw flag.
            m_font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) InvalidateRect(hWnd, nullptr, FALSE);
            return TRUE;
        case WM_GETFONT:
            result = reinterpret_cast<LRESULT>(m_font);
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_KEYDOWN:
            result = DefWindowProcW(hWnd, message, wParam, lParam);
            if (message == WM_KEYDOWN) OnKeyDown(static_cast<UINT>(wParam));
            // Repaints on focus changes as well as keys.
            InvalidateRect(hWnd, nullptr, FALSE);
            return TRUE;
        case WM_LBUTTONDOWN:
            result = DefWindowProcW(hWnd, message, wParam, lParam);
            // Re-lays out before hit-testing, since items or the font may have changed since the
            // last paint.
            LayoutItems();
            SelectByUser(m_strip.HitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            return TRUE;
    }
    return FALSE;
}

// The member definitions live in this file, so the concrete control is instantiated here for the
// linker.
template class CZelGuiTableCtrlExImpl<CZelGuiTableCtrlEx>;

}  // namespace ZelGui
