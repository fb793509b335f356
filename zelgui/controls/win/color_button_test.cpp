// The colour button under Wine: frame, inner frame by hover and focus, the
// pushed focus rectangle, the disabled fill and the caption colour.
#include "zelgui/controls/win/color_button.h"

#include "zelgui/controls/color_button_look.h"
#include "zelgui/controls/win/text_controls_fixture.h"

namespace ZelGui {
namespace {

// The trailing notes give each colour as a COLORREF word, with red in the low byte, so RGB(0, 0,
// 255) is 0x00FF0000.
constexpr COLORREF kFrame = RGB(0, 0, 255);   // BkColor 0x00FF0000
constexpr COLORREF kHot = RGB(0, 255, 0);     // HotColor 0x0000FF00
constexpr COLORREF kFocus = RGB(0, 255, 255);  // FocusColor 0x00FFFF00
constexpr COLORREF kCaption = RGB(255, 0, 0);  // TextColor 0x000000FF

// Each case sets focus and hover by hand and paints into an off-screen canvas. The inner frame is
// two pixels thick, at (1, 1) to (2, 2) and (57, 21) to (58, 22). Hover wins over focus, and an
// idle button has no inner frame.
TEST_F(TextControlsTest, ColorButtonFramesByState) {
    CZelGuiColorButton& button = Control<CZelGuiColorButton>(L"ID_COLOR_BUTTON");
    // The button's type bits must be owner-draw, so the system button leaves all drawing to
    // DoPaint.
    EXPECT_EQ(static_cast<DWORD>(BS_OWNERDRAW), GetWindowLongW(button.m_hWnd, GWL_STYLE) & BS_TYPEMASK);
    const struct {
        const char* what;
        bool tracking;
        bool focused;
        COLORREF inner;  // at (1, 1) and (2, 2)
    } cases[] = {
        {"idle", false, false, kPaper},
        {"focused", false, true, kFocus},
        {"hovered", true, false, kHot},
        {"hovered and focused", true, true, kHot},
    };
    for (const auto& c : cases) {
        // Focus moves to the dialog itself for the unfocused cases, so no earlier case leaves the
        // button focused.
        SetFocus(c.focused ? button.m_hWnd : m_dialog.m_hWnd);
        button.m_tracking = c.tracking;
        Canvas canvas(60, 24);
        button.DoPaint(canvas.Dc());
        // (30, 0) checks the middle of the top edge as well as the two corners.
        ExpectInkAt(canvas, {{0, 0}, {59, 23}, {30, 0}}, kFrame, c.what);
        ExpectInkAt(canvas, {{1, 1}, {2, 2}, {58, 22}, {57, 21}}, c.inner, c.what);
        ExpectPaperAt(canvas, {{3, 3}, {56, 20}}, c.what);
        EXPECT_TRUE(InkOf(canvas, 60, 24, kCaption).inColor) << c.what;
    }
}

// The very first WM_MOUSEMOVE sets m_tracking, and WM_MOUSELEAVE clears it again.
TEST_F(TextControlsTest, ColorButtonTracksTheMouseFromItsFirstMove) {
    CZelGuiColorButton& button = Control<CZelGuiColorButton>(L"ID_COLOR_BUTTON");
    ASSERT_FALSE(button.m_tracking);
    ::SendMessageW(button.m_hWnd, WM_MOUSEMOVE, 0, At(5, 5));
    EXPECT_TRUE(button.m_tracking);
    ::SendMessageW(button.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button.m_tracking);
}

TEST_F(TextControlsTest, PushedColorButtonShowsAFocusRectangleInside) {
    CZelGuiColorButton& button = Control<CZelGuiColorButton>(L"ID_COLOR_BUTTON");
    // BM_SETSTATE with TRUE puts the button in its pushed state without a real click.
    button.SendMessage(BM_SETSTATE, TRUE);
    Canvas canvas(60, 24);
    button.DoPaint(canvas.Dc());
    // Pushed, the button draws no coloured inner frame at (1, 1).
    ExpectPaperAt(canvas, {{1, 1}}, "no frame inside");
    // The focus rectangle sits in column 2, inside the outer frame.
    EXPECT_FALSE(canvas.Ink(2, 2, 3, 22).empty()) << "the dotted rectangle's left side";
}

TEST_F(TextControlsTest, DisabledColorButtonIsALightenedGreyRectangle) {
    CZelGuiColorButton& button = Control<CZelGuiColorButton>(L"ID_COLOR_BUTTON");
    EnableWindow(button.m_hWnd, FALSE);
    Canvas canvas(60, 24);
    button.DoPaint(canvas.Dc());
    // The disabled look comes from the system grey-text colour, not from any XML colour.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    ExpectInkAt(canvas, {{0, 0}, {59, 23}}, grey, "outline");
    // The fill is the grey lightened by 80, starting just inside a one-pixel gap.
    ExpectInkAt(canvas, {{2, 2}, {57, 21}}, LightenColor(grey, 80), "fill");
    EXPECT_TRUE(InkOf(canvas, 60, 24, grey).inColor);
    EXPECT_FALSE(InkOf(canvas, 60, 24, kCaption).inColor) << "the caption turns grey";
}

}  // namespace
}  // namespace ZelGui
