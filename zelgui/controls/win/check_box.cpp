#include "zelgui/controls/win/check_box.h"

#include "zelgui/wnd/win/control_factory.h"

namespace ZelGui {

void AddAutoStyle(HWND button, DWORD autoStyle) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE));
    if ((style & autoStyle) != autoStyle) SetWindowLongW(button, GWL_STYLE, static_cast<LONG>(style | autoStyle));
}

void RegisterCheckBoxes() {
    RegisterControlCreator(L"CZelGuiXmlCheckBox", &CZelGuiCheckbox::CreateFromXml);
    RegisterControlCreator(L"CZelGuiXmlRadioBox", &CZelGuiRadioBox::CreateFromXml);
}

}  // namespace ZelGui
