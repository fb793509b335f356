/*
 * Default behaviour of the wrapper's virtual hooks: reading the caption and rectangle from a
 * layout element, and repainting the parent beneath a window.
 */
#include "zelgui/wnd/win/zelgui_wnd.h"

#include "zelgui/xml/win/rect_attr.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

int CZelGuiWnd::SetCaptionFromXml(const CZelGuiXmlElement& element) {
    std::wstring caption;
    if (element.GetAttribute(L"Caption", caption)) ::SetWindowTextW(m_hWnd, caption.c_str());
    return 1;
}

int CZelGuiWnd::XmlHook(const CZelGuiXmlElement&) { return 1; }

int CZelGuiWnd::InvalidateInParent() {
    HWND parent = ::GetParent(m_hWnd);
    if (!parent) return 0;
    RECT area;
    ::GetClientRect(m_hWnd, &area);
    ::MapWindowPoints(m_hWnd, parent, reinterpret_cast<POINT*>(&area), 2);
    return ::InvalidateRect(parent, &area, TRUE);
}

int CZelGuiWnd::GetRectAttr(const CZelGuiXmlElement& element, RECT& rect) {
    // An empty element returns 0 and leaves rect as it was.
    if (element.IsEmpty()) return 0;
    CZelGuiXmlWin reader;
    reader.SetXmlElement(element);
    return ZelGui::GetRectAttr(reader, rect);
}

}  // namespace ZelGui
