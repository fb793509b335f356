/*
 * Builds the hidden window from the layout resource in the module and handles two messages.
 * Creation runs the optional callback. Closing destroys the window and ends the thread's message
 * loop.
 */
#include "zelgui/wnd/win/hide_wnd.h"

#include <tinyxml.h>

#include "zelgui/xml/win/xml_resource.h"

namespace ZelGui {

HWND CHideWnd::CreateFromLayout() {
    const auto layout = LoadXmlDocument(CZelGuiAppModule::Instance().GetModuleInstance(), kHideWndLayoutId);
    if (!layout || !layout->RootElement()) return nullptr;
    return Create(CZelGuiXmlElement(layout->RootElement()), ::GetDesktopWindow());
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

}  // namespace ZelGui
