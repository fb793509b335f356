// Integer types of the portable layers, chosen so that the Win32 layer's
// DWORD/COLORREF/LONG bind to them without casts, and the one rectangle of
// every layout decision. No failure modes.
#pragma once

#include <cstdint>

namespace ZelGui {

#ifdef _WIN32
using ZelDword = unsigned long;  // DWORD and COLORREF on Windows
using ZelLong = long;            // the fields of RECT
#else
using ZelDword = uint32_t;
using ZelLong = int32_t;
#endif

// A rectangle in client pixels (left, top inclusive; right, bottom exclusive),
// the one rectangle of every layout decision; the GDI RECT meets it only in
// zelgui/xml/win/zel_rect_win.h.
struct ZelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline bool operator==(const ZelRect& a, const ZelRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace ZelGui
