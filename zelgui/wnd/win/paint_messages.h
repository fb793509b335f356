// Controls paint through one routine of their own; WM_PAINT and window
// pictures (WM_PRINTCLIENT, which PrintWindow sends) both reach it here.
#pragma once

#include <windows.h>

namespace ZelGui {

// True when message was one of the two and has been painted.
template <class PaintRoutine>
bool AnswerPaintMessages(HWND window, UINT message, WPARAM wParam, PaintRoutine paint) {
    if (message == WM_PRINTCLIENT) {
        paint(reinterpret_cast<HDC>(wParam));
        return true;
    }
    if (message != WM_PAINT) return false;
    PAINTSTRUCT paintStruct;
    HDC dc = ::BeginPaint(window, &paintStruct);
    paint(dc);
    ::EndPaint(window, &paintStruct);
    return true;
}

}  // namespace ZelGui
