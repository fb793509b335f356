// A canvas for judging drawing by pixels: a 32-bit top-down DIB section
// selected into a memory device context of its own, filled with paper.
// Test-only; a failed creation shows as probes that find no pixels.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ZelGui {

// Paper and ink differ in every channel, so a pixel of either cannot pass for the other.
constexpr COLORREF kPaper = RGB(0x12, 0x34, 0x56);
constexpr COLORREF kInk = RGB(0xC0, 0x20, 0x30);

struct Point {
    int x;
    int y;
};

inline HBITMAP CreateDib(HDC dc, int width, int height, WORD bitsPerPixel, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row y starts at y * width in the bits.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

class Canvas {
public:
    // m_dc is declared first, so it exists before the body creates the DIB against it.
    Canvas(int width, int height) : m_dc(CreateCompatibleDC(nullptr)), m_width(width), m_height(height) {
        void* bits = nullptr;
        m_bitmap = CreateDib(m_dc, width, height, 32, &bits);
        m_pixels = static_cast<uint32_t*>(bits);
        // The DC's original bitmap is kept so the destructor can put it back before deleting the
        // DIB.
        m_previous = SelectObject(m_dc, m_bitmap);
        const RECT all{0, 0, width, height};
        HBRUSH paper = CreateSolidBrush(kPaper);
        FillRect(m_dc, &all, paper);
        DeleteObject(paper);
    }
    ~Canvas() {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }

    HDC Dc() const { return m_dc; }

    COLORREF Pixel(int x, int y) const {
        // GDI may batch drawing calls; flushing makes them land in the bits before they are read.
        GdiFlush();
        // A 32-bit BI_RGB pixel reads as 0xXXRRGGBB, with the high byte ignored. Repacking it with
        // RGB makes it comparable with COLORREF values, which hold red in the lowest byte.
        const uint32_t value = m_pixels[y * m_width + x];
        return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }

    // Every pixel of [left, right) x [top, bottom) that is not paper.
    std::vector<Point> Ink(int left, int top, int right, int bottom) const {
        std::vector<Point> ink;
        // The bounds are clamped to the canvas, so a probe may reach past its edges.
        for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, m_width); ++x) {
                if (Pixel(x, y) != kPaper) ink.push_back({x, y});
            }
        }
        return ink;
    }

    int RightmostInk(int top, int bottom) const {
        // Stays -1 when the band holds no ink.
        int rightmost = -1;
        for (const Point& point : Ink(0, top, m_width, bottom)) rightmost = std::max(rightmost, point.x);
        return rightmost;
    }

private:
    HDC m_dc;
    int m_width;
    int m_height;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    uint32_t* m_pixels = nullptr;
};

inline void ExpectInkAt(const Canvas& canvas, const std::vector<Point>& points, COLORREF color, const char* name) {
    for (const Point& p : points) EXPECT_EQ(canvas.Pixel(p.x, p.y), color) << name << " at " << p.x << "," << p.y;
}

inline void ExpectPaperAt(const Canvas& canvas, const std::vector<Point>& points, const char* name) {
    ExpectInkAt(canvas, points, kPaper, name);
}

}  // namespace ZelGui
