// CZelGuiColorButton: a flat push button drawn in code (XML class
// "CZelGuiXmlColorButton"): a frame in one colour, an inner frame while hovered
// or focused, a lightened grey fill when disabled. Owns no GDI object between paints.
#pragma once

#include <windows.h>

#include "zelgui/controls/text_control_attrs.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

class CZelGuiColorButton : public CZelGuiWndImpl<CZelGuiColorButton, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"BUTTON"; }
    static const wchar_t* GetWndClassName() { return L"ZelGuiColorButton"; }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    ZelColorButtonAttrs m_colors;
    bool m_tracking = false;

private:
    void DrawDisabled(HDC dc, const RECT& client) const;
    void DrawEnabled(HDC dc, const RECT& client) const;
    void DrawCaption(HDC dc, const RECT& client, COLORREF color) const;
    LRESULT DefaultProcessing(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace ZelGui
