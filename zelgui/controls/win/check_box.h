// CZelGuiCheckbox and CZelGuiRadioBox ("CZelGuiXmlCheckBox", "CZelGuiXmlRadioBox"):
// the system button with the parent's font and always its automatic style.
// The wrapper does not own the window; creation failure gives null.
#pragma once

#include <windows.h>

#include <memory>

#include "zelgui/wnd/win/std_ctrl.h"

namespace ZelGui {

// Adds the style bits to button when they are not all there yet.
void AddAutoStyle(HWND button, DWORD autoStyle);

template <DWORD kAutoStyle>
class CZelGuiAutoButtonT : public CZelGuiStdCtrl {
public:
    static std::unique_ptr<CZelGuiWnd> CreateFromXml(const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
        auto button = std::make_unique<CZelGuiAutoButtonT>();
        HWND created = button->CZelGuiStdCtrl::CreateFromXml(L"BUTTON", element, parent, idOverride);
        if (!created) return nullptr;
        AddAutoStyle(created, kAutoStyle);
        return button;
    }
};

using CZelGuiCheckbox = CZelGuiAutoButtonT<BS_AUTOCHECKBOX>;
using CZelGuiRadioBox = CZelGuiAutoButtonT<BS_AUTORADIOBUTTON>;

// Makes the control factory create the two for their class names.
void RegisterCheckBoxes();

}  // namespace ZelGui
