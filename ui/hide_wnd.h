// CHideWnd: the run's invisible main window, made from layout "XML" 129. Its
// creation runs the given hook (which makes the main dialog); closing it
// destroys it and ends the message loop. No layout, no window.
#pragma once

#include <windows.h>

#include <functional>

#include "zelgui/wnd/win/wnd_impl.h"

constexpr UINT kHideWndLayoutId = 129;

class CHideWnd : public ZelGui::CZelGuiWndImpl<CHideWnd, ZelGui::CZelGuiWnd, ZelGui::CZelGuiCreateWnd> {
public:
    using CreateHook = std::function<void(HWND hideWnd)>;

    explicit CHideWnd(CreateHook onCreate) : m_onCreate(std::move(onCreate)) {}

    // From the application module's layout resource, with the desktop as parent.
    HWND CreateFromLayout();

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    CreateHook m_onCreate;
};
