// A rectangle in client pixels (left, top inclusive; right, bottom exclusive)
// for the windowless elements' layout decisions, which never see a GDI RECT.
// A plain value: nothing to own, nothing to fail.
#pragma once

namespace ZelGui {

struct LayoutRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline bool operator==(const LayoutRect& a, const LayoutRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace ZelGui
