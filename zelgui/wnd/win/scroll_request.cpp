#include "zelgui/wnd/win/scroll_request.h"

namespace ZelGui {

// The vertical names stand for the horizontal ones too: SB_LINELEFT is SB_LINEUP, and so on.
int ScrollRequestTarget(HWND window, int bar, int request, int position, const ZelScrollSteps& steps) {
    switch (request) {
        case SB_LINEUP:
            return position - steps.line;
        case SB_LINEDOWN:
            return position + steps.line;
        case SB_PAGEUP:
            return position - steps.page;
        case SB_PAGEDOWN:
            return position + steps.page;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return steps.end;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            return GetScrollInfo(window, bar, &info) ? info.nTrackPos : position;
        }
    }
    return position;
}

}  // namespace ZelGui
