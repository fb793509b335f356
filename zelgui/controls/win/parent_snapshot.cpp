/*
 * These helpers copy whatever the parent has painted under a child window into a new bitmap the
 * size of the child's client, and blit such a bitmap back at the origin of a device context. The
 * snapshot bitmap goes to the caller, which must delete it. The blit helper only borrows the
 * bitmap and leaves it undeleted.
 */
#include "zelgui/controls/win/parent_snapshot.h"

namespace ZelGui {

HBITMAP SnapshotParentUnder(HWND child) {
    HWND parent = GetParent(child);
    RECT inParent{};
    GetClientRect(child, &inParent);
    const int width = inParent.right;
    const int height = inParent.bottom;
    // Both corners are mapped, so left and top become the child's origin in the parent's client
    // coordinates. Width and height are read before the mapping changes the rectangle.
    MapWindowPoints(child, parent, reinterpret_cast<POINT*>(&inParent), 2);
    HDC parentDc = GetDC(parent);
    HDC memory = CreateCompatibleDC(parentDc);
    HBITMAP snapshot = CreateCompatibleBitmap(parentDc, width, height);
    const HGDIOBJ previous = SelectObject(memory, snapshot);
    BitBlt(memory, 0, 0, width, height, parentDc, inParent.left, inParent.top, SRCCOPY);
    // The bitmap is deselected before DeleteDC so that it survives for the caller.
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(parent, parentDc);
    return snapshot;
}

void BlitBitmap(HDC dc, HBITMAP bitmap, int width, int height) {
    HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

}  // namespace ZelGui
