// The process-wide message-filter registry: filters see the messages of
// modal dialog loops (through a WH_MSGFILTER hook kept while any filter is
// registered) and of CMessageLoop. Callers own their filters; null is ignored.
#pragma once

#include <windows.h>

namespace ZelGui {

class IZelGuiMessageFilter {
public:
    virtual ~IZelGuiMessageFilter() = default;
    // Nonzero when the filter consumed the message.
    virtual BOOL PreTranslateMessage(MSG* message) = 0;
};

void AddMessageFilter(IZelGuiMessageFilter* filter);
void RemoveMessageFilter(IZelGuiMessageFilter* filter);
// Offers message to the filters in registration order until one consumes it.
BOOL OfferToMessageFilters(MSG* message);

}  // namespace ZelGui
