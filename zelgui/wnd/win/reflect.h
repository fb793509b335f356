// Reflected notifications: a dialog hands a child's notification back to the
// child itself with kReflectedMessageOffset added. Not handled (result 0)
// when the message is not a notification or names no child window.
#pragma once

#include <windows.h>

namespace ZelGui {

constexpr UINT kReflectedMessageOffset = 0x2000;

BOOL ReflectNotifications(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace ZelGui
