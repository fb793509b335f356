// CZelGuiStdCtrlT: a standard Windows control made from a layout element and
// given its parent's font; the table of standard ClassName values and their
// window classes. The wrapper does not own the window; creation failure gives null.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "zelgui/wnd/win/xml_window.h"

namespace ZelGui {

template <class TBase = CZelGuiWnd>
class CZelGuiStdCtrlT : public TBase {
public:
    HWND CreateFromXml(const wchar_t* windowClass, const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
        HWND created = ZelGui::CreateFromXml(*this, element, parent, idOverride, windowClass);
        if (created) ::SendMessageW(created, WM_SETFONT, ::SendMessageW(parent, WM_GETFONT, 0, 0), TRUE);
        return created;
    }
};

using CZelGuiStdCtrl = CZelGuiStdCtrlT<>;

struct ZelStandardControl {
    const wchar_t* className;  // layout ClassName
    const wchar_t* windowClass;
};

const std::vector<ZelStandardControl>& StandardControls();

// The creator of every standard ClassName: the window class comes from the table.
std::unique_ptr<CZelGuiWnd> CreateStandardControl(const CZelGuiXmlElement& element, HWND parent, UINT idOverride);

}  // namespace ZelGui
