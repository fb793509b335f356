// CZelGuiWnd: the framework's window-handle wrapper, base of every window,
// dialog and control object. It does not own its window (owners destroy it);
// operations on a missing window fail with 0.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/xml/xml_element.h"

namespace ZelGui {

class CZelGuiWnd {
public:
    explicit CZelGuiWnd(HWND hWnd = nullptr) : m_hWnd(hWnd) {}
    virtual ~CZelGuiWnd() = default;

    // Sets Caption, when present, as the window text; returns 1.
    virtual int SetCaptionFromXml(const CZelGuiXmlElement& element);
    virtual int XmlHook(const CZelGuiXmlElement& element);
    // Invalidates, with erasing, the parent's area under this window (transparent controls).
    virtual int InvalidateInParent();
    // The rectangle notation; 0 for an empty element or a missing Left/Top.
    virtual int GetRectAttr(const CZelGuiXmlElement& element, RECT& rect);

    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }

    HWND m_hWnd;
    std::wstring m_xmlClassName;
};

}  // namespace ZelGui
