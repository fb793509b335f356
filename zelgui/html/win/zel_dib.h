// CZelDib: a 32-bit top-down bitmap with a memory device context of its own,
// the control's cached background and its off-screen frame. Owns both GDI
// objects; a failed creation leaves IsValid false and every copy a no-op.
#pragma once

#include <windows.h>

namespace ZelGui {

class CZelDib {
public:
    CZelDib(int width, int height);
    ~CZelDib();
    CZelDib(const CZelDib&) = delete;
    CZelDib& operator=(const CZelDib&) = delete;

    bool IsValid() const { return m_bitmap != nullptr; }
    HDC Dc() const { return m_dc; }
    // Copies this bitmap to target at (x, y).
    void CopyTo(HDC target, int x, int y) const;
    // Fills this bitmap with the pixels source holds at (x, y).
    void CopyFrom(HDC source, int x, int y);

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    int m_width;
    int m_height;
};

}  // namespace ZelGui
