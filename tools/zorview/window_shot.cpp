/*
 * Saves a PNG of a window by copying the screen area under its rectangle and encoding that with
 * GDI+ through its flat API. SaveWindowShot makes sure GDI+ is started and finds the PNG encoder.
 * It then copies the screen into a GDI bitmap, wraps that in a GDI+ bitmap and saves it to the
 * file. The GDI bitmap is released by its scoped holder, and the GDI+ bitmap is disposed
 * explicitly.
 */
#include "tools/zorview/window_shot.h"

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/module/win/gdiplus_start.h"

namespace zorview {

namespace {

using Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP;
using Gdiplus::DllExports::GdipDisposeImage;
using Gdiplus::DllExports::GdipGetImageEncoders;
using Gdiplus::DllExports::GdipGetImageEncodersSize;
using Gdiplus::DllExports::GdipSaveImageToFile;

// One buffer, sized by GdipGetImageEncodersSize, holds the ImageCodecInfo array and the strings it
// points into. The first encoder whose MIME type is image/png is taken, and false means none was
// found.
bool FindPngEncoder(CLSID& encoder) {
    UINT count = 0;
    UINT bytes = 0;
    if (GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || !bytes) return false;
    std::vector<BYTE> buffer(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].MimeType && std::wstring(codecs[i].MimeType) == L"image/png") {
            encoder = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

// Asking the window to print itself leaves out child windows and what
// draws only on WM_PAINT, so the picture is copied from the screen instead.
// A device-dependent bitmap of the screen's format: what GDI+ takes from a
// handle without alpha surprises.
HBITMAP CopyScreenUnder(HWND window) {
    RECT rect;
    ::GetWindowRect(window, &rect);
    HDC screen = ::GetDC(nullptr);
    // The window rectangle, frame included, in screen coordinates. For example, a window at
    // (100,50)-(500,350) gives a 400 by 300 bitmap copied from screen point (100,50).
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, rect.right - rect.left, rect.bottom - rect.top);
    HDC memory = ::CreateCompatibleDC(screen);
    if (bitmap && memory) {
        // The bitmap is selected out again before the DC is deleted, so no DC still holds the
        // bitmap that is returned.
        const HGDIOBJ previous = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen, rect.left, rect.top, SRCCOPY);
        ::SelectObject(memory, previous);
    }
    if (memory) ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    // Null when the bitmap could not be made; otherwise the caller owns it.
    return bitmap;
}

}  // namespace

bool SaveWindowShot(HWND window, const std::wstring& pngPath) {
    CLSID encoder;
    if (!ZelGui::EnsureGdiplusStarted() || !FindPngEncoder(encoder)) return false;
    const ZelGui::ScopedGdiObject<HBITMAP> picture(CopyScreenUnder(window));
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (!picture.Get() || GdipCreateBitmapFromHBITMAP(picture.Get(), nullptr, &bitmap) != Gdiplus::Ok) return false;
    const bool saved = GdipSaveImageToFile(bitmap, pngPath.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    // Disposed whether or not the save succeeded.
    GdipDisposeImage(bitmap);
    return saved;
}

}  // namespace zorview
