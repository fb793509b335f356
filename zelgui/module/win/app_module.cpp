/*
 * Keeps one process-wide module, built on the first Instance call. Init records the module handle
 * and the calling thread as main thread, and empties the loop table. The loop table maps a thread
 * id to that thread's message loop. Add and remove always use the calling thread's id.
 */
#include "zelgui/module/win/app_module.h"

namespace ZelGui {

CZelGuiAppModule& CZelGuiAppModule::Instance() {
    static CZelGuiAppModule module;
    return module;
}

void CZelGuiAppModule::Init(HINSTANCE instance) {
    m_instance = instance;
    m_mainThreadId = ::GetCurrentThreadId();
    m_messageLoops.clear();
}

void CZelGuiAppModule::Term() {
    m_messageLoops.clear();
}

bool CZelGuiAppModule::AddMessageLoop(CMessageLoop* loop) {
    // A null loop is refused before the map is touched. emplace leaves an existing entry as it is
    // and reports false, so a second loop on the same thread is refused.
    return loop && m_messageLoops.emplace(::GetCurrentThreadId(), loop).second;
}

void CZelGuiAppModule::RemoveMessageLoop() { m_messageLoops.erase(::GetCurrentThreadId()); }

CMessageLoop* CZelGuiAppModule::GetMessageLoop(DWORD threadId) const {
    const auto found = m_messageLoops.find(threadId);
    return found == m_messageLoops.end() ? nullptr : found->second;
}

void CZelGuiAppModule::SetWindowIcon(HWND window) const {
    if (!m_iconId) return;
    // Loaded as a shared icon: the system keeps it, so no window has to destroy it.
    HICON icon = ::LoadIconW(m_instance, MAKEINTRESOURCEW(LOWORD(m_iconId)));
    if (!icon) return;
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace ZelGui
