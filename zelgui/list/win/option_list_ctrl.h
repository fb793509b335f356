// CZelGuiOptionListCtrl (XML class "CZelGuiXmlOptionListCtrl"): a scrolling
// list of radio and check options, each with an icon, a title, a description
// and an image button. It owns its buttons, icons and pen; missing images stay empty.
// It prints like it paints, with its buttons when the children are asked for.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "zelgui/controls/win/image_button.h"
#include "zelgui/list/option_list_model.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/win/png_image.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

constexpr DWORD kOptionListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// WM_NOTIFY codes the list sends its parent.
constexpr UINT kOptionListCreated = 0;
constexpr UINT kOptionListKeyDown = 6;  // answer 1 to consume the key
constexpr UINT kOptionListButtonClicked = 7;

struct ZelOptionListNotify {
    NMHDR hdr;
    int item;    // the option, kOptionListButtonClicked only
    BOOL state;  // its new state, kOptionListButtonClicked only
    UINT key;    // the virtual key, kOptionListKeyDown only
};

constexpr COLORREF kOptionTitleColor = RGB(43, 135, 201);
constexpr COLORREF kOptionDescriptionColor = RGB(146, 146, 146);
constexpr COLORREF kOptionSeparatorColor = RGB(203, 224, 238);
constexpr COLORREF kOptionBorderColor = RGB(200, 200, 200);
constexpr COLORREF kOptionFocusColor = RGB(127, 202, 254);

template <class T>
class CZelGuiOptionListCtrlT : public CZelGuiWndImpl<T, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetWndClassName() { return L"ZelGuiOptionListCtrl"; }
    CZelGuiOptionListCtrlT();
    CZelGuiOptionListCtrlT(const CZelGuiOptionListCtrlT&) = delete;
    CZelGuiOptionListCtrlT& operator=(const CZelGuiOptionListCtrlT&) = delete;
    ~CZelGuiOptionListCtrlT() override;

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);
    // Every child element of element is offered as an option, in order.
    void AddOptionsFromXml(const CZelGuiXmlElement& element);
    // The new option's index, or kNoOption for an empty title (or no window).
    int AddOption(const std::wstring& title, const std::wstring& description, const std::wstring& icon, bool radio);

    const ZelOptionListModel& Options() const { return m_model; }
    CZelGuiImageButton* OptionButton(int index) const;
    int ScrollTop() const { return m_scrollTop; }
    void ScrollTo(int top);

    // The paint routine, into any device context, for the part of the client in clip.
    void DoPaint(HDC dc, const RECT& clip);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    ZelOptionListModel m_model;
    std::vector<std::unique_ptr<CZelGuiImageButton>> m_buttons;
    std::vector<std::unique_ptr<CZelGuiImage>> m_icons;
    bool m_focus = false;
    HPEN m_borderPen;
    COLORREF m_titleColor = kOptionTitleColor;
    COLORREF m_backgroundColor;
    COLORREF m_focusColor = kOptionFocusColor;
    CZelGuiImage m_background;
    UINT m_controlId = 0;
    int m_scrollTop = 0;

private:
    RECT Client() const;
    void PlaceButton(int index);
    void ShowButtonState(int index);
    void UpdateScrollBar();
    void ClickOption(int index);
    void ShowChanges(const std::vector<int>& changed);
    LRESULT Notify(UINT code, int item, BOOL state, UINT key);
    void OnKeyDown(UINT key);
    void OnVScroll(int request);
    void InvalidateOption(int index);
    void PaintOption(HDC dc, const ZelOption& option, const RECT& client);
    void Paint(HWND hWnd);
};

class CZelGuiOptionListCtrl : public CZelGuiOptionListCtrlT<CZelGuiOptionListCtrl> {};

}  // namespace ZelGui
