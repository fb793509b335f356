// The skinned label under Wine: its caption in its text colour over a
// transparent background, frame lines, the parent's pixels as background, and its cursor.
#include "zelgui/controls/win/static_ex.h"

#include "zelgui/controls/win/text_controls_fixture.h"

namespace ZelGui {
namespace {

// TextColor 0x000000FF is RGB(255, 0, 0), because a COLORREF keeps red in its low byte. The label
// without the attribute uses the system window-text colour.
TEST_F(TextControlsTest, LabelDrawsItsCaptionInItsColourOverWhatIsThere) {
    const struct {
        const wchar_t* name;
        COLORREF color;
    } cases[] = {{L"ID_LABEL", GetSysColor(COLOR_WINDOWTEXT)}, {L"ID_RED_LABEL", RGB(255, 0, 0)}};
    for (const auto& c : cases) {
        Canvas canvas(120, 20);
        Control<CZelGuiStaticEx>(c.name).DoPaint(canvas.Dc());
        const InkBox ink = InkOf(canvas, 120, 20, c.color);
        ASSERT_GT(ink.count, 0u) << testing::PrintToString(c.name);
        EXPECT_TRUE(ink.inColor) << testing::PrintToString(c.name);
        EXPECT_GE(ink.left, 4) << "4 pixels from the left";
        EXPECT_LT(ink.left, 8) << "left-aligned";
        // 19 / 2 is 9 in integer division, the middle row of a 20-row canvas.
        EXPECT_NEAR(19 / 2, (ink.top + ink.bottom) / 2, 3) << "vertically centred";
        // A transparent label paints no background, so the far corner stays paper.
        EXPECT_EQ(kPaper, canvas.Pixel(119, 0)) << "no background painted";
    }
}

TEST_F(TextControlsTest, LabelTextFollowsWmSetText) {
    CZelGuiStaticEx& label = Control<CZelGuiStaticEx>(L"ID_LABEL");
    Canvas before(120, 20);
    label.DoPaint(before.Dc());
    ::SetWindowTextW(label.m_hWnd, L"Ready and waiting for more");
    Canvas after(120, 20);
    label.DoPaint(after.Dc());
    // The longer text must reach further right than "Ready".
    EXPECT_GT(after.RightmostInk(0, 20), before.RightmostInk(0, 20));
    ::SetWindowTextW(label.m_hWnd, L"");
    Canvas empty(120, 20);
    label.DoPaint(empty.Dc());
    // Empty text and no frame leave no ink at all.
    EXPECT_TRUE(empty.Ink(0, 0, 120, 20).empty());
}

// The 40 x 12 frame runs on rows 0 to 10 and columns 0 to 39, leaving row 11 and the inside
// untouched. LineColor 0x00FF0000 is blue in a COLORREF.
TEST_F(TextControlsTest, LabelFrameIsDrawnInTheLineColourAboveTheLastRow) {
    Canvas canvas(40, 12);
    Control<CZelGuiStaticEx>(L"ID_FRAMED_LABEL").DoPaint(canvas.Dc());
    const COLORREF blue = RGB(0, 0, 255);
    ExpectInkAt(canvas, {{0, 0}, {39, 0}, {0, 10}, {39, 10}, {20, 0}, {20, 10}, {0, 5}, {39, 5}}, blue, "frame");
    ExpectPaperAt(canvas, {{20, 11}, {0, 11}, {20, 5}}, "last row and inside");
}

// UpdateWindow makes the dialog paint its grey before the labels copy it. The default style is
// transparent, so ID_LABEL copies the grey, while PaintStyle 0 leaves the canvas as paper.
TEST_F(TextControlsTest, TransparentLabelErasesWithTheParentsPixelsAndPaintStyleZeroNot) {
    ::UpdateWindow(m_dialog.m_hWnd);
    const struct {
        const wchar_t* name;
        COLORREF erased;
    } cases[] = {{L"ID_LABEL", kDialogGrey}, {L"ID_BARE_LABEL", kPaper}};
    for (const auto& c : cases) {
        Canvas canvas(40, 12);
        EXPECT_EQ(1, ::SendMessageW(Window(c.name), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0));
        // Row 1 lies above the caption's ink.
        EXPECT_EQ(c.erased, canvas.Pixel(20, 1)) << testing::PrintToString(c.name);
    }
}

TEST_F(TextControlsTest, LabelStyleGetsNotifyAndItsCursorComesFromTheAttribute) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(Window(L"ID_LABEL"), GWL_STYLE));
    // Masking with SS_TYPEMASK isolates the type bits, so the equality checks both the owner-draw
    // type and the notify bit.
    EXPECT_EQ(static_cast<DWORD>(SS_NOTIFY | SS_OWNERDRAW), style & (SS_NOTIFY | SS_TYPEMASK));
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), Control<CZelGuiStaticEx>(L"ID_LABEL").m_cursor);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_HAND), Control<CZelGuiStaticEx>(L"ID_RED_LABEL").m_cursor);
    // WM_SETCURSOR answers 1 and sets the label's own cursor, which here is the hand from
    // Cursor='Hand'.
    EXPECT_EQ(1, ::SendMessageW(Window(L"ID_RED_LABEL"), WM_SETCURSOR, 0, 0));
    EXPECT_EQ(LoadCursorW(nullptr, IDC_HAND), GetCursor());
}

}  // namespace
}  // namespace ZelGui
