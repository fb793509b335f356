/*
 * Draws a text in a rectangle, cutting it into lines whose length LayoutWrappedText derives from
 * the measured width of one full-width character. Colour, font and a transparent background are
 * set inside a saved DC state that is restored on return. Each line is drawn with the caller's
 * format from its own top.
 */
#include "zelgui/directui/win/draw_text_wrapped.h"

#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/directui/wrapped_text_layout.h"

namespace ZelGui {

namespace {

// The character whose width sets how many characters make a line.
constexpr wchar_t kFullWidthCharacter[] = L"\u91D1";

TextExtent MeasureFullWidthCharacter(HDC dc, const RECT& rect, UINT format) {
    RECT measured = rect;
    // With DT_CALCRECT, DrawTextW only measures: it writes the extent into measured and draws
    // nothing.
    DrawTextW(dc, kFullWidthCharacter, 1, &measured, format | DT_CALCRECT);
    return {measured.right - measured.left, measured.bottom - measured.top};
}

}  // namespace

void DrawTextWrapped(const RECT& rect, HDC dc, const std::wstring& text, COLORREF color, HFONT font, UINT format) {
    const ScopedDcState restore(dc);
    SetTextColor(dc, color);
    if (font) SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const auto lines = LayoutWrappedText(text.size(), ToZelRect(rect), singleLine,
                                         [&] { return MeasureFullWidthCharacter(dc, rect, format); });
    for (const WrappedTextLine& line : lines) {
        RECT lineRect = rect;
        lineRect.top = line.top;
        DrawTextW(dc, text.data() + line.first, static_cast<int>(line.count), &lineRect, format);
    }
}

}  // namespace ZelGui
