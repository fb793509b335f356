// CZelGuiCheckboxButton: a check box drawn in code (XML class
// "CZelGuiXmlCheckBoxEx"), its own 13 x 13 box and tick over the parent's
// background; the check state is the system button's. Owns no GDI object between paints.
#pragma once

#include <windows.h>

#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

class CZelGuiCheckboxButton : public CZelGuiWndImpl<CZelGuiCheckboxButton, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"BUTTON"; }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void DrawCaption(HDC dc, const RECT& client) const;
};

}  // namespace ZelGui
