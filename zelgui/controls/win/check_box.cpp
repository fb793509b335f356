/*
 * ORs autoStyle into the button's window style, writing back only when some of those bits are
 * missing.
 */
#include "zelgui/controls/win/check_box.h"

namespace ZelGui {

void AddAutoStyle(HWND button, DWORD autoStyle) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE));
    if ((style & autoStyle) != autoStyle) SetWindowLongW(button, GWL_STYLE, static_cast<LONG>(style | autoStyle));
}

}  // namespace ZelGui
