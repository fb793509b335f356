/*
 * Ties a C++ router object to its window through a window property. Before a window is created,
 * its object is pushed on a per-thread pending stack. The first message for the new window,
 * arriving in ZelWindowProc or ZelDialogProc, pops the object and stores it in the property, and
 * every later message finds it there. SubclassWindow binds an existing window directly instead. A
 * depth counter delays the unbinding after WM_NCDESTROY until the outermost call on the object has
 * returned.
 */
#include "zelgui/wnd/win/window_binding.h"

#include <algorithm>
#include <map>
#include <vector>

namespace ZelGui {
namespace {

const wchar_t kObjectProperty[] = L"ZelGui.WindowObject";

struct PendingWindows {
    PendingWindows() { ::InitializeCriticalSection(&lock); }
    CRITICAL_SECTION lock;
    // One stack per thread id, because a window's creation messages are sent on the thread that
    // creates it.
    std::map<DWORD, std::vector<CZelGuiMessageRouter*>> byThread;
};

// Never destroyed: windows may still be made while statics are torn down.
PendingWindows& Pending() {
    static PendingWindows* pending = new PendingWindows;
    return *pending;
}

CZelGuiMessageRouter* TakePendingWindow() {
    PendingWindows& pending = Pending();
    ::EnterCriticalSection(&pending.lock);
    CZelGuiMessageRouter* window = nullptr;
    auto found = pending.byThread.find(::GetCurrentThreadId());
    if (found != pending.byThread.end() && !found->second.empty()) {
        // Last in, first out: a window created while another is still being made, such as a child
        // made during its parent's creation, takes the most recently pushed object.
        window = found->second.back();
        found->second.pop_back();
    }
    ::LeaveCriticalSection(&pending.lock);
    return window;
}

// These messages give their result as the dialog procedure's return value.
bool ReturnsResultDirectly(UINT message) {
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
           message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
           message == WM_QUERYDRAGICON;
}

}  // namespace

void AddPendingWindow(CZelGuiMessageRouter* window) {
    PendingWindows& pending = Pending();
    ::EnterCriticalSection(&pending.lock);
    pending.byThread[::GetCurrentThreadId()].push_back(window);
    ::LeaveCriticalSection(&pending.lock);
}

void DropPendingWindow(CZelGuiMessageRouter* window) {
    PendingWindows& pending = Pending();
    ::EnterCriticalSection(&pending.lock);
    // operator[] adds an empty entry when the thread has none, and that entry stays in the map.
    auto& windows = pending.byThread[::GetCurrentThreadId()];
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    ::LeaveCriticalSection(&pending.lock);
}

bool CZelGuiMessageRouter::SubclassWindow(HWND hWnd) {
    // Refuses when this object is already bound, the handle is not a window, or some object
    // already holds the window's property.
    if (m_bound || !::IsWindow(hWnd) || ::GetPropW(hWnd, kObjectProperty)) return false;
    ::SetPropW(hWnd, kObjectProperty, this);
    m_bound = hWnd;
    // The control's own procedure is kept, so messages this object leaves unhandled still reach
    // it.
    m_previousProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ZelWindowProc)));
    m_subclassed = true;
    OnBound(hWnd);
    return true;
}

CZelGuiMessageRouter* CZelGuiMessageRouter::FindOrBind(HWND hWnd) {
    // A property means the window is already bound. Otherwise only the thread's pending object can
    // claim the window, and a window with neither gets null.
    if (auto* bound = static_cast<CZelGuiMessageRouter*>(::GetPropW(hWnd, kObjectProperty))) return bound;
    CZelGuiMessageRouter* pending = TakePendingWindow();
    if (!pending) return nullptr;
    ::SetPropW(hWnd, kObjectProperty, pending);
    pending->m_bound = hWnd;
    pending->OnBound(hWnd);
    return pending;
}

BOOL CZelGuiMessageRouter::Dispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const BOOL handled = ProcessWindowMessage(hWnd, message, wParam, lParam, result);
    // Marked after the handler runs, so the handler still sees the window bound while it handles
    // WM_NCDESTROY.
    if (message == WM_NCDESTROY) m_destroyed = true;
    return handled;
}

void CZelGuiMessageRouter::FinishIfDestroyed(HWND hWnd) {
    // Unbinding waits while any call on this object is still on the stack (m_depth above zero),
    // and the outermost call does it on its way out.
    if (!m_destroyed || m_depth > 0) return;
    const auto ownProc = reinterpret_cast<LONG_PTR>(&ZelWindowProc);
    // The previous procedure is put back only while ours is still the installed one, so a
    // procedure set later is left in place.
    if (m_subclassed && ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == ownProc) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    }
    ::RemovePropW(hWnd, kObjectProperty);
    m_bound = nullptr;
    m_destroyed = false;
    m_subclassed = false;
    // OnUnbound comes last because it may delete this object, so no member is touched after it.
    OnUnbound(hWnd);
}

CZelGuiMessageRouter* WindowObject(HWND window) {
    return static_cast<CZelGuiMessageRouter*>(::GetPropW(window, kObjectProperty));
}

LRESULT CALLBACK ZelWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CZelGuiMessageRouter* window = CZelGuiMessageRouter::FindOrBind(hWnd);
    // A window of this class with no bound or pending object gets default handling.
    if (!window) return ::DefWindowProcW(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    ++window->m_depth;  // the previous procedure may send messages back to us
    if (!window->Dispatch(hWnd, message, wParam, lParam, result)) {
        result = window->m_previousProc ? ::CallWindowProcW(window->m_previousProc, hWnd, message, wParam, lParam)
                                        : ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    --window->m_depth;
    window->FinishIfDestroyed(hWnd);
    return result;
}

INT_PTR CALLBACK ZelDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before FindOrBind sets the property, so this is true only for the message that binds
    // the dialog.
    const bool firstMessage = !::GetPropW(hWnd, kObjectProperty);
    CZelGuiMessageRouter* dialog = CZelGuiMessageRouter::FindOrBind(hWnd);
    if (!dialog) return FALSE;
    LRESULT result = 0;
    ++dialog->m_depth;
    const BOOL handled = dialog->Dispatch(hWnd, message, wParam, lParam, result);
    if (firstMessage) dialog->OnFirstMessageHandled();
    --dialog->m_depth;
    dialog->FinishIfDestroyed(hWnd);
    // FALSE lets the system dialog manager apply its default handling.
    if (!handled) return FALSE;
    if (ReturnsResultDirectly(message)) return result;
    ::SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

}  // namespace ZelGui
