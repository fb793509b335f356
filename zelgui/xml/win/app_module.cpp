/*
 * Keeps one process-wide record of the module instance, the thread that called Init, and a message
 * loop per thread keyed by thread id. Init and Term both clear the loop table. Adding and removing
 * loops always act on the calling thread's own entry.
 */
#include "zelgui/xml/win/app_module.h"

namespace ZelGui {

CZelGuiAppModule& CZelGuiAppModule::Instance() {
    static CZelGuiAppModule module;
    return module;
}

void CZelGuiAppModule::Init(HINSTANCE instance) {
    m_instance = instance;
    m_mainThreadId = ::GetCurrentThreadId();
    // Init drops every loop that was registered before it.
    m_messageLoops.clear();
}

void CZelGuiAppModule::Term() {
    m_messageLoops.clear();
    m_mainWnd = nullptr;
}

bool CZelGuiAppModule::AddMessageLoop(CMessageLoop* loop) {
    // Refuses a null loop. Each thread gets at most one loop, so a second add on the same thread
    // returns false and keeps the first.
    return loop && m_messageLoops.emplace(::GetCurrentThreadId(), loop).second;
}

void CZelGuiAppModule::RemoveMessageLoop() { m_messageLoops.erase(::GetCurrentThreadId()); }

CMessageLoop* CZelGuiAppModule::GetMessageLoop(DWORD threadId) const {
    const auto found = m_messageLoops.find(threadId);
    // Gives null for a thread that has no registered loop.
    return found == m_messageLoops.end() ? nullptr : found->second;
}

}  // namespace ZelGui
