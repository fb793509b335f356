/*
 * Copies a piece of a bitmap onto a device context at the bitmap's own size. DrawImagePart reads
 * the bitmap's size and asks ResolveImagePart for the copy rectangle. It then selects the bitmap
 * into a temporary memory DC and lets CopyPart choose AlphaBlend, TransparentBlt or BitBlt. The
 * bitmap is deselected before that DC is deleted.
 */
#include "zelgui/directui/win/draw_image_part.h"

#include <cstdlib>

#include "zelgui/directui/image_part_layout.h"

namespace ZelGui {

namespace {

// Only a 32-bit DIB section carries meaningful alpha; a device-dependent
// bitmap of a 32-bit screen has 32 bits too, with its alpha byte all zero.
bool HasPerPixelAlpha(HBITMAP image) {
    DIBSECTION section{};
    // GetObjectW fills the whole DIBSECTION only for a DIB section; a device-dependent bitmap
    // returns the smaller BITMAP size, so the size check rejects it.
    return GetObjectW(image, sizeof section, &section) == sizeof section && section.dsBm.bmBitsPixel == 32;
}

void CopyPart(HDC dc, HDC source, const ImageCopy& copy, bool blend, COLORREF transparentColor) {
    if (blend) {
        const BLENDFUNCTION straightAlpha{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(dc, copy.destX, copy.destY, copy.width, copy.height, source, copy.sourceX, copy.sourceY,
                   copy.width, copy.height, straightAlpha);
    } else if (transparentColor != CLR_INVALID) {
        TransparentBlt(dc, copy.destX, copy.destY, copy.width, copy.height, source, copy.sourceX, copy.sourceY,
                       copy.width, copy.height, transparentColor);
    } else {
        BitBlt(dc, copy.destX, copy.destY, copy.width, copy.height, source, copy.sourceX, copy.sourceY, SRCCOPY);
    }
}

}  // namespace

SIZE BitmapSize(HBITMAP image) {
    BITMAP info{};
    if (!image || !GetObjectW(image, sizeof info, &info)) return {0, 0};
    // A top-down DIB reports a negative height, so only its magnitude is returned.
    return {info.bmWidth, std::abs(info.bmHeight)};
}

void DrawImagePart(HDC dc, HBITMAP image, int x, int y, int width, int height, int sourceLeft, int sourceTop,
                   COLORREF transparentColor) {
    const SIZE size = BitmapSize(image);
    const std::optional<ImageCopy> copy =
        ResolveImagePart({x, y, width, height, sourceLeft, sourceTop}, size.cx, size.cy);
    if (!copy) return;
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    const HGDIOBJ previous = SelectObject(source, image);
    CopyPart(dc, source, *copy, HasPerPixelAlpha(image), transparentColor);
    // The old selection goes back first, so the caller's bitmap is not left selected in a DC that
    // is about to be deleted.
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace ZelGui
