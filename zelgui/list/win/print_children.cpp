#include "zelgui/list/win/print_children.h"

#include "zelgui/wnd/win/print_children.h"

namespace ZelGui {

LRESULT PrintWithChildren(HWND window, HDC dc, LPARAM flags) {
    if ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(window)) return 0;
    // Some systems' default printing does the children too; this way they are printed once.
    const LRESULT result = DefWindowProcW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags & ~PRF_CHILDREN);
    if (flags & PRF_CHILDREN) PrintChildWindows(window, dc);
    return result;
}

}  // namespace ZelGui
