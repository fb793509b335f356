/*
 * Decodes PNG bytes through GDI+ into a 32-bit top-down DIB section held by CZelGuiImage. The
 * bytes are copied into a movable global block and wrapped in a stream, and GDI+ builds a bitmap
 * from that stream. LockBits then writes the converted pixels straight into the DIB's own memory.
 * Every load first empties the image, so a failure at any step leaves it empty and reports 0.
 */
#include "zelgui/xml/win/png_image.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstring>

#include "zelgui/module/win/app_module.h"
#include "zelgui/module/win/gdiplus_start.h"
#include "zelgui/xml/win/xml_resource.h"

namespace ZelGui {
namespace {

// A stream over a private copy of the bytes; the caller frees block after use.
IStream* OpenStreamOnCopy(const void* bytes, size_t size, HGLOBAL& block) {
    // CreateStreamOnHGlobal needs a movable block, which must be locked to get a pointer.
    block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    void* target = block ? ::GlobalLock(block) : nullptr;
    if (!target) return nullptr;
    std::memcpy(target, bytes, size);
    ::GlobalUnlock(block);
    IStream* stream = nullptr;
    // FALSE means releasing the stream does not free the block, which is why the caller frees it
    // afterwards.
    return SUCCEEDED(::CreateStreamOnHGlobal(block, FALSE, &stream)) ? stream : nullptr;
}

// Decodes straight into the DIB's pixels: GDI+'s 32bppARGB has the DIB's byte order.
bool DecodeInto(Gdiplus::GpBitmap* bitmap, CZelGuiImage& image) {
    UINT width = 0;
    UINT height = 0;
    Gdiplus::DllExports::GdipGetImageWidth(bitmap, &width);
    Gdiplus::DllExports::GdipGetImageHeight(bitmap, &height);
    // A zero size or a failed DIB creation stops before any pixel is written.
    if (width == 0 || height == 0 || !image.Create(width, height)) return false;
    Gdiplus::Rect area(0, 0, width, height);
    Gdiplus::BitmapData data = {};
    data.Width = width;
    data.Height = height;
    // The DIB's rows are 4 bytes per pixel with no padding, so this stride matches them exactly.
    data.Stride = static_cast<INT>(width * 4);
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = image.GetPixels();
    // With ImageLockModeUserInputBuf, GDI+ converts into the buffer at Scan0, which is the DIB's
    // pixels, so no second copy is needed. The non-premultiplied ARGB format keeps the alpha
    // straight.
    const UINT mode = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (Gdiplus::DllExports::GdipBitmapLockBits(bitmap, &area, mode, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        // A failed conversion must not leave a half-written image behind.
        image.Destroy();
        return false;
    }
    // Unlocking ends the read lock; the pixels are already in the DIB.
    Gdiplus::DllExports::GdipBitmapUnlockBits(bitmap, &data);
    return true;
}

}  // namespace

bool CZelGuiImage::Create(int width, int height) {
    // A second Create releases the earlier bitmap first.
    Destroy();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    // Destroy has already run, so a failed creation leaves the image empty.
    if (!m_bitmap) return false;
    m_pixels = static_cast<uint32_t*>(pixels);
    m_width = width;
    m_height = height;
    return true;
}

void CZelGuiImage::Destroy() {
    if (m_bitmap) ::DeleteObject(m_bitmap);
    m_bitmap = nullptr;
    m_pixels = nullptr;
    m_width = 0;
    m_height = 0;
}

int LoadPngBytes(const void* bytes, size_t size, CZelGuiImage& image) {
    // The image is emptied first, so every failure path below leaves it empty.
    image.Destroy();
    // Returns 0 without allocating when there are no bytes or the GDI+ startup call reports
    // failure.
    if (size == 0 || !EnsureGdiplusStarted()) return 0;
    HGLOBAL block = nullptr;
    IStream* stream = OpenStreamOnCopy(bytes, size, block);
    bool decoded = false;
    if (stream) {
        Gdiplus::GpBitmap* bitmap = nullptr;
        if (Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok) {
            decoded = DecodeInto(bitmap, image);
            // The GDI+ bitmap is disposed whether or not decoding into the DIB succeeded.
            Gdiplus::DllExports::GdipDisposeImage(bitmap);
        }
        stream->Release();
    }
    // The block is freed only after the stream has been released.
    if (block) ::GlobalFree(block);
    return decoded ? 1 : 0;
}

int LoadPngResource(UINT id, CZelGuiImage& image) {
    const char* bytes = nullptr;
    DWORD size = 0;
    // The resource comes from the instance recorded by CZelGuiAppModule, so Init must have run
    // before this.
    if (!FindResourceBytes(CZelGuiAppModule::Instance().GetModuleInstance(), id, L"PNG", bytes, size)) {
        image.Destroy();
        return 0;
    }
    return LoadPngBytes(bytes, size, image);
}

}  // namespace ZelGui
