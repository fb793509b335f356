#include "zelgui/module/win/gdiplus_start.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

namespace ZelGui {
namespace {

// Never deleted: a decode may still run while static objects are torn down.
CRITICAL_SECTION& StartLock() {
    static CRITICAL_SECTION* lock = [] {
        auto* section = new CRITICAL_SECTION;
        ::InitializeCriticalSection(section);
        return section;
    }();
    return *lock;
}

}  // namespace

bool EnsureGdiplusStarted() {
    static bool started = false;
    ::EnterCriticalSection(&StartLock());
    if (!started) {
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }
    const bool result = started;
    ::LeaveCriticalSection(&StartLock());
    return result;
}

}  // namespace ZelGui
