/*
 * Runs the thread's message loop, offering each message to the filters before translation and
 * dispatch. WM_QUIT ends the loop with its code, and a retrieval error ends it with -1.
 */
#include "zelgui/wnd/win/message_loop.h"

#include "zelgui/wnd/win/message_filter.h"

namespace ZelGui {

int CMessageLoop::Run() {
    MSG message;
    for (;;) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == -1) return -1;
        if (!got) return static_cast<int>(message.wParam);
        if (OfferToMessageFilters(&message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace ZelGui
