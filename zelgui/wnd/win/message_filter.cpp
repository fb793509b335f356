/*
 * Keeps one process-wide list of message filters behind a critical section. A WH_MSGFILTER hook is
 * installed on the calling thread when the first filter arrives and removed when the last one
 * leaves. The hook passes messages from dialog-box loops to the filters, and CMessageLoop offers
 * its own messages through OfferToMessageFilters directly.
 */
#include "zelgui/wnd/win/message_filter.h"

#include <algorithm>
#include <vector>

namespace ZelGui {
namespace {

struct FilterRegistry {
    FilterRegistry() { ::InitializeCriticalSection(&lock); }
    CRITICAL_SECTION lock;
    std::vector<IZelGuiMessageFilter*> filters;
    HHOOK hook = nullptr;
};

// Never destroyed: a dialog may still run while statics are torn down.
FilterRegistry& Registry() {
    static FilterRegistry* registry = new FilterRegistry;
    return *registry;
}

constexpr int kDialogBoxLoop = MSGF_DIALOGBOX;

LRESULT CALLBACK MessageFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    // Only dialog-box loop codes reach the filters. Returning 1 tells the system the message was
    // processed, so the dialog never handles it. Every other code goes on down the hook chain.
    if (code == kDialogBoxLoop && OfferToMessageFilters(reinterpret_cast<MSG*>(lParam))) return 1;
    return ::CallNextHookEx(Registry().hook, code, wParam, lParam);
}

}  // namespace

void AddMessageFilter(IZelGuiMessageFilter* filter) {
    if (!filter) return;
    FilterRegistry& registry = Registry();
    ::EnterCriticalSection(&registry.lock);
    if (registry.filters.empty() && !registry.hook) {
        // The hook belongs to the thread that adds the first filter, so only that thread's modal
        // dialog loops are hooked.
        registry.hook = ::SetWindowsHookExW(WH_MSGFILTER, &MessageFilterHook, nullptr, ::GetCurrentThreadId());
    }
    // Adding one filter twice stores it twice, and each RemoveMessageFilter call takes out one
    // entry.
    registry.filters.push_back(filter);
    ::LeaveCriticalSection(&registry.lock);
}

void RemoveMessageFilter(IZelGuiMessageFilter* filter) {
    FilterRegistry& registry = Registry();
    ::EnterCriticalSection(&registry.lock);
    const auto found = std::find(registry.filters.begin(), registry.filters.end(), filter);
    if (found != registry.filters.end()) registry.filters.erase(found);
    if (registry.filters.empty() && registry.hook) {
        ::UnhookWindowsHookEx(registry.hook);
        registry.hook = nullptr;
    }
    ::LeaveCriticalSection(&registry.lock);
}

BOOL OfferToMessageFilters(MSG* message) {
    FilterRegistry& registry = Registry();
    ::EnterCriticalSection(&registry.lock);
    // A filter may remove itself while it runs: offer to a snapshot.
    const std::vector<IZelGuiMessageFilter*> filters = registry.filters;
    ::LeaveCriticalSection(&registry.lock);
    // The lock is already released here. A filter removed by an earlier filter in this pass is
    // still offered this message, because it is in the snapshot.
    for (IZelGuiMessageFilter* filter : filters) {
        if (filter->PreTranslateMessage(message)) return TRUE;
    }
    return FALSE;
}

}  // namespace ZelGui
