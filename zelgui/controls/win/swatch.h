// CZelGuiSwatch: a block of one colour (XML class "CZelGuiXmlSwatch"), for
// rules and colour keys in a layout; BkColor names the colour, the system's
// button face when absent. Owns nothing; a swatch without a window draws nothing.
#pragma once

#include <windows.h>

#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

class CZelGuiSwatch : public CZelGuiWndImpl<CZelGuiSwatch, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"STATIC"; }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    COLORREF m_color = ::GetSysColor(COLOR_BTNFACE);
};

}  // namespace ZelGui
