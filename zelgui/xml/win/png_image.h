// CZelGuiImage: a 32-bit top-down DIB section holding a decoded PNG with
// straight (not premultiplied) per-pixel alpha; owns its bitmap. Loading
// reports 0 on a missing resource or undecodable bytes and leaves the image empty.
#pragma once

#include <windows.h>

#include <cstdint>

namespace ZelGui {

class CZelGuiImage {
public:
    CZelGuiImage() = default;
    CZelGuiImage(const CZelGuiImage&) = delete;
    CZelGuiImage& operator=(const CZelGuiImage&) = delete;
    ~CZelGuiImage() { Destroy(); }

    bool Create(int width, int height);
    void Destroy();

    bool IsNull() const { return m_bitmap == nullptr; }
    HBITMAP GetHandle() const { return m_bitmap; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Rows top to bottom, each pixel 0xAARRGGBB (bytes B, G, R, A).
    uint32_t* GetPixels() const { return m_pixels; }

private:
    HBITMAP m_bitmap = nullptr;
    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
};

int LoadPngBytes(const void* bytes, size_t size, CZelGuiImage& image);

// Resource id of type "PNG" in the application module's module.
int LoadPngResource(UINT id, CZelGuiImage& image);

}  // namespace ZelGui
