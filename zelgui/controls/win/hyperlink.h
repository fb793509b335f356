// CZelGuiHyperLink: a text link (XML class "CZelGuiXmlHyperlink") that underlines
// under the mouse and commands its parent on a click, Enter or Space. Owns its
// underlined font and tooltip, not its normal font; a failed tooltip shows no tip.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/controls/text_control_attrs.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

enum ZelLinkStyle : int32_t {
    kLinkUnderlineOnHover = 2,  // otherwise always underlined
    kLinkCommandsParent = 4,
};

class CZelGuiHyperLink : public CZelGuiWndImpl<CZelGuiHyperLink, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetWndClassName() { return L"CZelGuiHyperLink"; }
    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    CZelGuiHyperLink() = default;
    CZelGuiHyperLink(const CZelGuiHyperLink&) = delete;
    CZelGuiHyperLink& operator=(const CZelGuiHyperLink&) = delete;
    ~CZelGuiHyperLink() override;

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);
    // A new label, placed and drawn again; a tip that showed the label follows it.
    void SetLabel(const std::wstring& label);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    std::wstring m_label;
    std::wstring m_target;
    HFONT m_normalFont = nullptr;
    HFONT m_linkFont = nullptr;
    HCURSOR m_handCursor = nullptr;
    RECT m_labelRect = {};
    HWND m_toolTip = nullptr;
    COLORREF m_linkColor = kLinkDefaultColor;
    int32_t m_linkStyle = 0;
    bool m_hover = false;

private:
    void OnCreate(HWND hWnd, const CREATESTRUCTW& create);
    void SetNormalFont(HFONT font);
    void PlaceLabel();
    void SetToolText(const std::wstring& text);
    bool InLabel(LPARAM point) const;
    void SetHover(bool hover);
    void OnMouseMove(LPARAM point);
    void OnLButtonUp(LPARAM point);
    void SendCommand();
    BOOL RedrawAfterDefault(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};

}  // namespace ZelGui
