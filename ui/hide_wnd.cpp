/*
 * Creates the hidden window from the module's layout resource, with the desktop as parent.
 * WM_CREATE runs the creation hook with the new handle, and WM_CLOSE destroys the window and posts
 * a quit.
 */
#include "ui/hide_wnd.h"

#include <tinyxml.h>

#include "zelgui/xml/win/xml_resource.h"

HWND CHideWnd::CreateFromLayout() {
    const auto layout =
        ZelGui::LoadXmlDocument(ZelGui::CZelGuiAppModule::Instance().GetModuleInstance(), kHideWndLayoutId);
    // With no document or no root element, no window is made and the hook never runs.
    if (!layout || !layout->RootElement()) return nullptr;
    return Create(ZelGui::CZelGuiXmlElement(layout->RootElement()), ::GetDesktopWindow());
}

BOOL CHideWnd::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_CREATE:
        if (m_onCreate) m_onCreate(hWnd);
        result = 0;
        return TRUE;
    case WM_CLOSE:
        ::DestroyWindow(hWnd);
        ::PostQuitMessage(0);
        result = 0;
        return TRUE;
    default:
        return FALSE;
    }
}
