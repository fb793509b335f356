// The windowless elements drawn into a 32-bit DIB section of the test's own
// and judged by its pixels; test images are DIB sections with coded pixels
// (red = source x, green = source y), so a probe tells which pixel landed.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zelgui/directui/win/direct_frame.h"
#include "zelgui/directui/win/direct_image.h"
#include "zelgui/directui/win/direct_line.h"
#include "zelgui/directui/win/direct_rect.h"
#include "zelgui/directui/win/direct_text.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/directui/win/draw_text_wrapped.h"
#include "zelgui/directui/win/test_canvas.h"

namespace ZelGui {
namespace {

// A fixed blue shared by every coded pixel; red and green carry the source coordinates.
constexpr BYTE kCodeBlue = 0xC8;

COLORREF Coded(int x, int y) { return RGB(x, y, kCodeBlue); }

using AlphaOf = std::function<BYTE(int, int)>;

// Alpha source for images with no transparent pixels.
BYTE Opaque(int, int) { return 255; }

// Pixel (x, y) becomes Coded(x, y) unless |alphaOf| makes it transparent,
// which is stored black, as straight alpha has it.
void WriteCodedPixels(void* bits, int width, int height, int bytesPerPixel, const AlphaOf& alphaOf) {
    // DIB rows are padded to 4 bytes: 5 pixels at 3 bytes need 15 bytes, stored as 16.
    const int stride = (width * bytesPerPixel + 3) & ~3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const BYTE alpha = alphaOf(x, y);
            BYTE* pixel = static_cast<BYTE*>(bits) + y * stride + x * bytesPerPixel;
            // Bytes within a pixel are blue, green, red, then alpha, the DIB order. Coordinates
            // above 255 would wrap in the BYTE casts, so the test images stay small.
            pixel[0] = alpha ? kCodeBlue : 0;
            pixel[1] = alpha ? static_cast<BYTE>(y) : 0;
            pixel[2] = alpha ? static_cast<BYTE>(x) : 0;
            if (bytesPerPixel == 4) pixel[3] = alpha;
        }
    }
}

// bitsPerPixel is 24 or 32 here. At 24 there is no alpha byte, so transparent pixels are simply
// black.
HBITMAP CodedDib(int width, int height, WORD bitsPerPixel, const AlphaOf& alphaOf) {
    void* bits = nullptr;
    HBITMAP image = CreateDib(nullptr, width, height, bitsPerPixel, &bits);
    WriteCodedPixels(bits, width, height, bitsPerPixel / 8, alphaOf);
    return image;
}

// An image element whose image is coded, opaque.
std::unique_ptr<CZelGuiDirectImage> CodedImageElement(const RECT& rect, DirectImageSettings settings, int width,
                                                      int height) {
    // The image is built in memory, written as 32-bit rows, and stays owned by the element.
    auto element = std::make_unique<CZelGuiDirectImage>(L"ID_IMAGE", rect, settings);
    element->Image().Create(width, height);
    WriteCodedPixels(element->Image().GetPixels(), width, height, 4, Opaque);
    return element;
}

// --- image ---

// Without Width and Height, as the main dialog's ID_BK.
TEST(DirectImageTest, DrawsFromTheSourceOffsetAtNaturalSizeLessTheOffset) {
    // Zero-size rectangle with offset (1, 16) in a 40 x 30 image: the drawn part is 39 x 14,
    // running from Coded(1, 16) at the element's corner to Coded(39, 29) at (+38, +13). It is
    // tried both at the origin and away from it.
    for (const Point& at : {Point{0, 0}, Point{7, 5}}) {
        Canvas canvas(80, 60);
        CodedImageElement({at.x, at.y, at.x, at.y}, {0, 1, 16}, 40, 30)->Draw(canvas.Dc());
        EXPECT_EQ(canvas.Pixel(at.x, at.y), Coded(1, 16)) << at.x;
        EXPECT_EQ(canvas.Pixel(at.x + 38, at.y + 13), Coded(39, 29)) << at.x;
        EXPECT_EQ(canvas.Ink(0, 0, 80, 60).size(), 39u * 14u) << at.x;
    }
}

// A 20 x 10 rectangle with offset (2, 1) expects 18 x 9 pixels, so the offset is subtracted from
// the rectangle's size as well. Point (20, 12) is 17 and 8 into the part and shows Coded(19, 9).
TEST(DirectImageTest, WidthAndHeightBoundThePart) {
    Canvas canvas(80, 60);
    CodedImageElement({3, 4, 23, 14}, {0, 2, 1}, 40, 30)->Draw(canvas.Dc());
    EXPECT_EQ(canvas.Pixel(3, 4), Coded(2, 1));
    EXPECT_EQ(canvas.Pixel(20, 12), Coded(19, 9));
    EXPECT_EQ(canvas.Ink(0, 0, 80, 60).size(), 18u * 9u);
}

struct CopiesCase {
    int sourceLeft;
    int sourceTop;
};

// Three copies of a 10 x 4 image start 10 pixels apart, whatever the offset. With offset (2, 1)
// each copy is 8 x 3, columns 8 and 9 of each step stay paper, and the ink totals 72 pixels.
TEST(DirectImageTest, HorizontalCopiesStepByTheFullImageWidth) {
    for (const CopiesCase& c : {CopiesCase{0, 0}, CopiesCase{2, 1}}) {
        Canvas canvas(60, 20);
        CodedImageElement({5, 3, 5, 3}, {3, c.sourceLeft, c.sourceTop}, 10, 4)->Draw(canvas.Dc());
        const int partWidth = 10 - c.sourceLeft;
        for (int copy = 0; copy < 3; ++copy) {
            for (int k = 0; k < 10; ++k) {
                const COLORREF expected = k < partWidth ? Coded(c.sourceLeft + k, c.sourceTop) : kPaper;
                EXPECT_EQ(canvas.Pixel(5 + copy * 10 + k, 3), expected) << "copy " << copy << " column " << k;
            }
        }
        EXPECT_EQ(canvas.Ink(0, 0, 60, 20).size(), size_t(3 * partWidth * (4 - c.sourceTop)));
    }
}

// With no Image() call, the empty image stops Draw before any GDI work.
TEST(DirectImageTest, WithoutAnImageDrawsNothing) {
    Canvas canvas(20, 20);
    CZelGuiDirectImage(L"ID_NONE", {0, 0, 20, 20}, {2, 0, 0}).Draw(canvas.Dc());
    EXPECT_TRUE(canvas.Ink(0, 0, 20, 20).empty());
}

struct CopyModeCase {
    const char* name;
    WORD bitsPerPixel;
    COLORREF transparentColor;
    COLORREF expectedFirst;
};

// Column 0 of the image is transparent (32 bits: alpha 0) or black (24 bits).
TEST(DrawImagePartTest, BlendsAlphaKeysTransparentColourElseCopies) {
    // Width and height 0 draw the whole 4 x 2 image at (2, 3), so (3, 4) shows Coded(1, 1) and (6,
    // 3), past the image, stays paper. Only column 0 differs per case: a 32-bit alpha of 0 blends
    // to paper, a 24-bit black pixel is copied as black, and naming black as the transparent
    // colour keys it out.
    const CopyModeCase cases[] = {
        {"alpha is blended", 32, CLR_INVALID, kPaper},
        {"plain copy", 24, CLR_INVALID, RGB(0, 0, 0)},
        {"transparent colour is keyed", 24, RGB(0, 0, 0), kPaper},
    };
    for (const CopyModeCase& c : cases) {
        Canvas canvas(10, 10);
        HBITMAP image = CodedDib(4, 2, c.bitsPerPixel, [](int x, int) { return BYTE(x == 0 ? 0 : 255); });
        DrawImagePart(canvas.Dc(), image, 2, 3, 0, 0, 0, 0, c.transparentColor);
        // The image is deleted right after the draw; the probes read only the canvas.
        DeleteObject(image);
        EXPECT_EQ(canvas.Pixel(2, 3), c.expectedFirst) << c.name;
        EXPECT_EQ(canvas.Pixel(3, 4), Coded(1, 1)) << c.name;
        EXPECT_EQ(canvas.Pixel(6, 3), kPaper) << c.name;
    }
}

// --- text ---

class TextTest : public testing::Test {
protected:
    // A negative height asks for a 16-pixel character height. Non-antialiased quality keeps glyph
    // pixels pure ink, so the Ink counts and colour checks are exact.
    TextTest()
        : m_font(CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                             L"WenQuanYi Zen Hei")) {
        // Measures one full-width character with DT_CALCRECT. The previous font is put back before
        // the probe goes away.
        Canvas probe(1, 1);
        const HGDIOBJ previous = SelectObject(probe.Dc(), m_font);
        RECT measured{};
        DrawTextW(probe.Dc(), L"\u91D1", 1, &measured, DT_CALCRECT);
        SelectObject(probe.Dc(), previous);
        m_character = {measured.right - measured.left, measured.bottom - measured.top};
    }
    ~TextTest() override { DeleteObject(m_font); }

    int LineTop(int line) const { return kTop + line * (m_character.cy + 4); }

    static constexpr int kLeft = 10;
    static constexpr int kTop = 20;
    HFONT m_font;
    SIZE m_character{};
};

// 25 copies of one full-width character, so every break falls between characters.
const std::wstring kTwentyFive(25, L'\u91D1');

TEST_F(TextTest, TwentyFiveCharactersForTenMakeLinesOfTenTenAndFive) {
    ASSERT_GT(m_character.cx, 0);
    Canvas canvas(16 * m_character.cx, 200);
    // Room for 10.5 characters: 25 characters give lines of 10, 10 and 5, and the half character
    // must not hold an eleventh.
    const int width = 10 * m_character.cx + m_character.cx / 2;
    CZelGuiDirectText(L"ID_TEXT", {kLeft, kTop, kLeft + width, 200}, {kTwentyFive, m_font, kInk, 0})
        .Draw(canvas.Dc());
    for (int line = 0; line < 3; ++line) {
        const int top = LineTop(line);
        // Each line has ink within its own band, and the 4-pixel gap below it stays empty.
        EXPECT_FALSE(canvas.Ink(0, top, canvas.RightmostInk(0, 200) + 1, top + m_character.cy).empty()) << line;
        EXPECT_TRUE(canvas.Ink(0, top + m_character.cy, 16 * m_character.cx, top + m_character.cy + 4).empty())
            << "gap below line " << line;
    }
    EXPECT_TRUE(canvas.Ink(0, LineTop(3), 16 * m_character.cx, 200).empty());
    for (int line : {0, 1}) {
        // Full lines reach into the tenth character; the last line ends inside the fifth.
        EXPECT_GT(canvas.RightmostInk(LineTop(line), LineTop(line) + m_character.cy), kLeft + 9 * m_character.cx);
    }
    const int lastRight = canvas.RightmostInk(LineTop(2), LineTop(2) + m_character.cy);
    EXPECT_GT(lastRight, kLeft + 4 * m_character.cx);
    EXPECT_LT(lastRight, kLeft + 5 * m_character.cx);
}

struct OneLineCase {
    const char* name;
    int width;  // in tenths of a character
    UINT format;
};

// Single-line, and narrower than one character: one line only, and clipped
// to the rectangle; neither may hang or divide by zero.
TEST_F(TextTest, SingleLineOrNothingFittingDrawsOneLine) {
    // Widths are in tenths of a character: 105 is 10.5 characters, 7 is less than one, and 0 is
    // none.
    const OneLineCase cases[] = {
        {"single-line flag", 105, DT_SINGLELINE},
        {"narrower than one character", 7, 0},
        {"zero width", 0, 0},
    };
    for (const OneLineCase& c : cases) {
        Canvas canvas(30 * m_character.cx, 100);
        const int width = c.width * m_character.cx / 10;
        DrawTextWrapped({kLeft, kTop, kLeft + width, 100}, canvas.Dc(), kTwentyFive, kInk, m_font, c.format);
        // Nothing may appear below the first line, and no ink may sit at or past the right edge.
        EXPECT_TRUE(canvas.Ink(0, kTop + m_character.cy, 30 * m_character.cx, 100).empty()) << c.name;
        EXPECT_LT(canvas.RightmostInk(0, 100), kLeft + width) << c.name;
        // A zero-width rectangle may draw nothing at all; the other cases must draw something.
        if (width > 0) {
            EXPECT_FALSE(canvas.Ink(0, 0, 30 * m_character.cx, 100).empty()) << c.name;
        }
    }
}

// DrawTextWrapped changes text colour, mode and font while drawing, but each must be back
// afterwards: the colour set here, the fresh context's OPAQUE mode, and its own font.
TEST_F(TextTest, LeavesTheDeviceContextAsItWas) {
    Canvas canvas(100, 100);
    SetTextColor(canvas.Dc(), RGB(1, 2, 3));
    const HGDIOBJ font = GetCurrentObject(canvas.Dc(), OBJ_FONT);
    DrawTextWrapped({0, 0, 100, 100}, canvas.Dc(), L"\u91D1\u91D1", kInk, m_font, 0);
    EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(canvas.Dc()), OPAQUE);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font);
}

// --- frame ---

struct FrameCase {
    const char* name;
    int direction;
    std::vector<Point> ink;
    std::vector<Point> paper;
};

// The element sits at (50, 40)-(150, 100): 100 x 60.
TEST(DirectFrameTest, RoundedShapePerDirection) {
    // Direction 2 frames a 100 x 60 shape at the origin, so (0, 30) and (50, 0) are ink while the
    // element's own corner (50, 40) stays paper. Direction 1 frames the element's rectangle
    // itself, with edges at x 50 and 149 and at y 40 and 99.
    const FrameCase cases[] = {
        {"direction 2 at the origin", 2, {{0, 30}, {50, 0}, {99, 5}, {0, 50}}, {{50, 40}, {10, 30}, {120, 70}, {50, 70}}},
        {"direction 1 at the rectangle", 1, {{50, 70}, {100, 40}, {149, 70}, {100, 99}}, {{0, 30}, {50, 0}, {100, 70}}},
    };
    for (const FrameCase& c : cases) {
        Canvas canvas(200, 120);
        CZelGuiDirectFrame(L"ID_FRAME", {50, 40, 150, 100}, {kInk, 2, c.direction}).Draw(canvas.Dc());
        ExpectInkAt(canvas, c.ink, kInk, c.name);
        ExpectPaperAt(canvas, c.paper, c.name);
    }
}

// --- rect ---

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// FrameRect inks a one-pixel border of the 100 x 60 rectangle, with right and bottom edges at 119
// and 89: two rows of 100 plus two columns of 58 between them.
TEST(DirectRectTest, WithoutCaptionFramesTheFullRectangle) {
    Canvas canvas(150, 120);
    CZelGuiDirectRect(L"ID_GROUP", {20, 30, 120, 90}, {L"", kInk, 0, nullptr}).Draw(canvas.Dc());
    ExpectInkAt(canvas, {{20, 30}, {119, 89}, {20, 60}, {70, 30}, {119, 40}, {70, 89}}, kInk, "plain frame");
    ExpectPaperAt(canvas, {{70, 60}, {21, 31}, {19, 30}, {120, 30}, {70, 90}}, "plain frame");
    EXPECT_EQ(canvas.Ink(0, 0, 150, 120).size(), size_t(2 * 100 + 2 * 58));
}

// The title is measured in the test's font; the element gets the same font through its settings.
TEST_F(TextTest, RectWithCaptionHasARoundedFrameHalfALineLowerAndABlueTitle) {
    Canvas canvas(200, 120);
    HDC dc = canvas.Dc();
    const HGDIOBJ previous = SelectObject(dc, m_font);
    SIZE title{};
    GetTextExtentPoint32W(dc, L"Ab", 2, &title);
    SelectObject(dc, previous);
    CZelGuiDirectRect(L"ID_GROUP", {20, 30, 180, 110}, {L"Ab", kInk, 0, m_font}).Draw(dc);

    // The expected frame starts half a title height below y 31, and the title box starts at (31,
    // 31) and spans one title extent. The outline's left and right edges are at 21 and 178, one
    // pixel inside the element.
    const int frameTop = 31 + title.cy / 2;
    const int titleRight = 31 + title.cx;
    ExpectInkAt(canvas, {{21, frameTop + 15}, {titleRight + 5, frameTop}, {178, frameTop + 15}}, kInk, "frame");
    ExpectPaperAt(canvas, {{20, 30}, {100, 30}, {21, frameTop - 1}, {100, 31}}, "above the frame");
    int blue = 0;
    for (int y = 31; y < 31 + title.cy; ++y) {
        for (int x = 31; x < titleRight; ++x) {
            const COLORREF pixel = canvas.Pixel(x, y);
            // Non-antialiased glyphs leave every title pixel either white (box) or blue (text).
            EXPECT_TRUE(pixel == kWhite || pixel == kBlue) << x << "," << y;
            blue += pixel == kBlue;
        }
    }
    EXPECT_GT(blue, 0);
}

// --- line ---

struct LineCase {
    const char* name;
    RECT rect;
    int penWidth;
    std::vector<Point> ink;
    std::vector<Point> paper;
};

// LineTo leaves the end pixel unpainted, so (50, 10) and (5, 25) stay paper. A 3-wide pen covers
// rows 39 to 41 around y 40, while rows 37 and 43 stay paper.
TEST(DirectLineTest, FromTopLeftToBottomRight) {
    const LineCase cases[] = {
        {"horizontal", {10, 10, 50, 10}, 1, {{10, 10}, {30, 10}, {49, 10}}, {{50, 10}, {30, 11}, {30, 9}, {9, 10}}},
        {"vertical", {5, 5, 5, 25}, 1, {{5, 5}, {5, 24}}, {{5, 25}, {6, 10}, {4, 10}}},
        {"diagonal", {0, 0, 20, 20}, 1, {{0, 0}, {10, 10}, {19, 19}}, {{10, 0}, {0, 10}}},
        {"three wide", {10, 40, 50, 40}, 3, {{30, 39}, {30, 40}, {30, 41}}, {{30, 43}, {30, 37}}},
    };
    for (const LineCase& c : cases) {
        Canvas canvas(60, 60);
        CZelGuiDirectLine(L"ID_LINE", c.rect, {kInk, PS_SOLID, c.penWidth}).Draw(canvas.Dc());
        ExpectInkAt(canvas, c.ink, kInk, c.name);
        ExpectPaperAt(canvas, c.paper, c.name);
    }
}

}  // namespace
}  // namespace ZelGui
