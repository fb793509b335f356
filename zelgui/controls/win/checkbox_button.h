// CZelGuiCheckboxButton: a check box drawn in code (XML class
// "CZelGuiXmlCheckBoxEx"), its own 13 x 13 box and tick over the parent's
// background; the check state is the system button's. Owns no GDI object between paints.
#pragma once

#include <windows.h>

#include <memory>

#include "zelgui/wnd/win/wnd_impl.h"

namespace ZelGui {

class CZelGuiCheckboxButton : public CZelGuiWndImpl<CZelGuiCheckboxButton, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"BUTTON"; }

    // Null when the window cannot be made.
    static std::unique_ptr<CZelGuiCheckboxButton> CreateFromXml(const CZelGuiXmlElement& element, HWND parent,
                                                                UINT idOverride);

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void DrawCaption(HDC dc, const RECT& client) const;
};

// Makes the control factory create CZelGuiCheckboxButton for "CZelGuiXmlCheckBoxEx".
void RegisterCheckboxButton();

}  // namespace ZelGui
