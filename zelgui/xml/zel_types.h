// Integer and rectangle types of the portable XML layer, chosen so that the
// Win32 layer's DWORD/COLORREF/LONG bind to them without casts. No failure modes.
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

struct ZelRect {
    ZelLong left = 0;
    ZelLong top = 0;
    ZelLong right = 0;
    ZelLong bottom = 0;
};

}  // namespace ZelGui
