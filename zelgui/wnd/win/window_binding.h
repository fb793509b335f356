// Binds C++ window objects to their windows: an object registers itself as
// the thread's pending window before creation and is bound on the window's
// first message (a window property then finds it). The object owns neither
// the window nor itself; a message for no object goes to the default procedure.
#pragma once

#include <windows.h>

namespace ZelGui {

class CZelGuiMessageRouter {
public:
    virtual ~CZelGuiMessageRouter() = default;

    // The window's message handling in one place; nonzero when handled (result set).
    virtual BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

    // Takes over an existing window (a standard control): messages reach this
    // object first, then the control's own procedure.
    bool SubclassWindow(HWND hWnd);
    HWND BoundWindow() const { return m_bound; }

protected:
    virtual void OnBound(HWND) {}
    virtual void OnFirstMessageHandled() {}
    // The window is gone and its last message has returned; may delete this.
    virtual void OnUnbound(HWND) {}

    // The procedure unhandled messages go to: the superclassed class's, or the default.
    WNDPROC m_previousProc = nullptr;

private:
    friend LRESULT CALLBACK ZelWindowProc(HWND, UINT, WPARAM, LPARAM);
    friend INT_PTR CALLBACK ZelDialogProc(HWND, UINT, WPARAM, LPARAM);

    static CZelGuiMessageRouter* FindOrBind(HWND hWnd);
    BOOL Dispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void FinishIfDestroyed(HWND hWnd);

    HWND m_bound = nullptr;
    int m_depth = 0;
    bool m_destroyed = false;
    bool m_subclassed = false;
};

void AddPendingWindow(CZelGuiMessageRouter* window);
// Forgets window if no message bound it (its creation failed).
void DropPendingWindow(CZelGuiMessageRouter* window);

// The framework object bound to a window, or null: the way from a child
// window's handle to the control that owns it.
CZelGuiMessageRouter* WindowObject(HWND window);

LRESULT CALLBACK ZelWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ZelDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ZelGui
