// CZelGuiCheckbox and CZelGuiRadioBox ("CZelGuiXmlCheckBox", "CZelGuiXmlRadioBox"):
// the system button with the parent's font and always its automatic style.
// The wrapper does not own the window; creation failure gives null.
#pragma once

#include <windows.h>

#include "zelgui/wnd/win/std_ctrl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

// Adds the style bits to button when they are not all there yet.
void AddAutoStyle(HWND button, DWORD autoStyle);

template <DWORD kAutoStyle>
class CZelGuiAutoButtonT : public CZelGuiStdCtrl {
public:
    HWND Create(const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
        return CreateFromXml(L"BUTTON", element, parent, idOverride);
    }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin&, HWND) { AddAutoStyle(m_hWnd, kAutoStyle); }
};

using CZelGuiCheckbox = CZelGuiAutoButtonT<BS_AUTOCHECKBOX>;
using CZelGuiRadioBox = CZelGuiAutoButtonT<BS_AUTORADIOBUTTON>;

}  // namespace ZelGui
