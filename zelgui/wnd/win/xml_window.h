// Window creation from a layout element: the plan (rectangle, caption,
// styles, class name, id) is decided apart from the creation so that it can
// be checked without a window. Creation failure gives a null handle.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/wnd/win/zelgui_wnd.h"

namespace ZelGui {

constexpr DWORD kDefaultControlStyle = WS_CHILD | WS_VISIBLE;

struct ZelWindowPlan {
    RECT rect = {};
    std::wstring caption;
    DWORD style = kDefaultControlStyle;
    DWORD exStyle = 0;
    std::wstring xmlClassName;
    UINT id = 0;
};

// Without Left and Top the window takes the platform's default position and size.
ZelWindowPlan PlanWindowFromXml(CZelGuiWnd& window, const CZelGuiXmlElement& element, UINT idOverride);

// Creates a window of windowClass by the plan; stores handle and ClassName in window.
HWND CreateFromXml(CZelGuiWnd& window, const CZelGuiXmlElement& element, HWND parent, UINT idOverride,
                   const wchar_t* windowClass);

}  // namespace ZelGui
