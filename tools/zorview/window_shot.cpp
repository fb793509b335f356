#include "tools/zorview/window_shot.h"

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/xml/win/gdiplus_start.h"

namespace zorview {

namespace {

using Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP;
using Gdiplus::DllExports::GdipDisposeImage;
using Gdiplus::DllExports::GdipGetImageEncoders;
using Gdiplus::DllExports::GdipGetImageEncodersSize;
using Gdiplus::DllExports::GdipSaveImageToFile;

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

// A device-dependent bitmap of the screen's format: what GDI+ takes from a handle without alpha surprises.
HBITMAP PrintToBitmap(HWND window) {
    RECT rect;
    ::GetWindowRect(window, &rect);
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, rect.right - rect.left, rect.bottom - rect.top);
    HDC memory = ::CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    if (!bitmap || !memory) {
        if (memory) ::DeleteDC(memory);
        return bitmap;
    }
    const HGDIOBJ previous = ::SelectObject(memory, bitmap);
    ::PrintWindow(window, memory, 0);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    return bitmap;
}

}  // namespace

bool SaveWindowShot(HWND window, const std::wstring& pngPath) {
    CLSID encoder;
    if (!ZelGui::EnsureGdiplusStarted() || !FindPngEncoder(encoder)) return false;
    const ZelGui::ScopedGdiObject<HBITMAP> picture(PrintToBitmap(window));
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (!picture.Get() || GdipCreateBitmapFromHBITMAP(picture.Get(), nullptr, &bitmap) != Gdiplus::Ok) return false;
    const bool saved = GdipSaveImageToFile(bitmap, pngPath.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(bitmap);
    return saved;
}

}  // namespace zorview
