// CZelGuiStaticHtml ("CZelGuiXmlStaticHtml"): markup over a cached background,
// links that underline under the mouse and open on a click. The child list
// owns the object, the object its drawer and background. Failures draw less.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "zelgui/html/html_text_placement.h"
#include "zelgui/html/win/html_drawer.h"
#include "zelgui/html/win/zel_dib.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

constexpr UINT kHtmlHoverMessage = WM_APP + 100;  // 0x8064
constexpr UINT_PTR kHtmlAnimationTimer = 260;
constexpr DWORD kStaticHtmlStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

enum class ZelHtmlBackground { kScreenCopy = 1, kFilled = 2 };

class CZelGuiStaticHtml : public CZelGuiWndImpl<CZelGuiStaticHtml, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"Static"; }

    CZelGuiStaticHtml();

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    // The cached background is dropped when the mode changes.
    void SetBackgroundMode(ZelHtmlBackground mode);

    const CZelHtmlDrawer& Drawer() const { return m_drawer; }
    ZelRect TextRect() const { return m_textRect; }

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnCreate();
    void SetFont(HFONT font);
    void Redraw(bool erase);
    void Paint(HDC dc);
    void MakeBackground(HDC dc, const RECT& client);
    ZelHtmlPlacementInput PlacementInput(const RECT& client) const;
    // The cursor position relative to the text's top left.
    POINT CursorInText() const;
    bool HoverTest();
    void ClickTest(POINT client);

    std::unique_ptr<CZelDib> m_background;
    int m_horizontalMargin = 0;
    int m_verticalMargin = 0;
    ZelRect m_textRect;
    CZelHtmlDrawer m_drawer;
    int m_alignment = kAlignDefault;
    std::wstring m_text;
    bool m_enabled = true;
    HFONT m_font = nullptr;
    ZelHtmlBackground m_backgroundMode = ZelHtmlBackground::kFilled;
    COLORREF m_backgroundColor = RGB(255, 255, 255);
};

}  // namespace ZelGui
