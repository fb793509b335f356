// CZelGuiAppModule: the process-wide application module (module handle,
// main thread, icon id, message loop per thread). Created on
// first use, started by the entry point; lookups of what is absent give null.
#pragma once

#include <windows.h>

#include <map>

namespace ZelGui {

class CMessageLoop;

class CZelGuiAppModule {
public:
    static CZelGuiAppModule& Instance();

    void Init(HINSTANCE instance);
    void Term();

    HINSTANCE GetModuleInstance() const { return m_instance; }
    DWORD GetMainThreadId() const { return m_mainThreadId; }

    // One loop per thread; false when the thread already has one.
    bool AddMessageLoop(CMessageLoop* loop);
    void RemoveMessageLoop();
    CMessageLoop* GetMessageLoop(DWORD threadId = ::GetCurrentThreadId()) const;

    // Gives window the application icon (m_iconId, at its full size) as big and small icon.
    void SetWindowIcon(HWND window) const;

    DWORD m_iconId = 0;

private:
    CZelGuiAppModule() = default;

    HINSTANCE m_instance = ::GetModuleHandleW(nullptr);
    DWORD m_mainThreadId = 0;
    std::map<DWORD, CMessageLoop*> m_messageLoops;
};

}  // namespace ZelGui
