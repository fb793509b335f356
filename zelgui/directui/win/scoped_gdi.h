// Guards for the GDI state that drawing borrows: an owned GDI object deleted
// on scope exit, and a device context's state (selections, colours, modes)
// saved and restored. Failure to create shows as a null handle.
#pragma once

#include <windows.h>

namespace ZelGui {

template <typename Handle>
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(Handle handle) : m_handle(handle) {}
    ~ScopedGdiObject() {
        if (m_handle) DeleteObject(m_handle);
    }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

    Handle Get() const { return m_handle; }

private:
    Handle m_handle;
};

class ScopedDcState {
public:
    explicit ScopedDcState(HDC dc) : m_dc(dc), m_saved(SaveDC(dc)) {}
    ~ScopedDcState() {
        if (m_saved) RestoreDC(m_dc, m_saved);
    }
    ScopedDcState(const ScopedDcState&) = delete;
    ScopedDcState& operator=(const ScopedDcState&) = delete;

private:
    HDC m_dc;
    int m_saved;
};

}  // namespace ZelGui
