/*
 * Sends a dialog's control notifications back to the control that sent them, as the message number
 * plus kReflectedMessageOffset, and returns the control's answer as the dialog's result.
 * NotifyingChild reads the sender's handle from wherever each message carries it, or looks the
 * sender up by its ID.
 */
#include "zelgui/wnd/win/reflect.h"

namespace ZelGui {
namespace {

HWND DialogItem(HWND dialog, UINT id) { return ::GetDlgItem(dialog, static_cast<int>(id)); }

// The child a notification came from, or null when the message is none of them.
HWND NotifyingChild(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM:
        // For the owner-drawn item messages, wParam is the control ID. Zero means a menu, which
        // has no window to reflect to.
        return wParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_DELETEITEM:
        return wParam ? reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_COMPAREITEM:
        return wParam ? reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_MEASUREITEM:
        // MEASUREITEMSTRUCT carries no window handle, so the control is found by its ID among the
        // dialog's children.
        return wParam ? DialogItem(dialog, reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID) : nullptr;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return reinterpret_cast<HWND>(lParam);
    case WM_PARENTNOTIFY: {
        const UINT event = LOWORD(wParam);
        // For creation and destruction, lParam is the child's handle. For other events the child
        // is looked up by the ID in the high word, so an ID that no child has gives null and
        // nothing is reflected.
        if (event == WM_CREATE || event == WM_DESTROY) return reinterpret_cast<HWND>(lParam);
        return DialogItem(dialog, HIWORD(wParam));
    }
    default:
        // The WM_CTLCOLOR messages form one consecutive range, and each carries the control's
        // handle in lParam.
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return reinterpret_cast<HWND>(lParam);
        return nullptr;
    }
}

}  // namespace

BOOL ReflectNotifications(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The result is cleared first, so callers see 0 whenever the message is not reflected.
    result = 0;
    HWND child = NotifyingChild(dialog, message, wParam, lParam);
    if (!child) return FALSE;
    result = ::SendMessageW(child, message + kReflectedMessageOffset, wParam, lParam);
    return TRUE;
}

}  // namespace ZelGui
