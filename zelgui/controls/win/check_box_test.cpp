// The check boxes under Wine: the drawn one and the system one toggle on a
// click and answer BM_GETCHECK/BM_SETCHECK, the drawn one paints its box and
// tick by state, and an automatic radio box unticks the others of its group only.
#include "zelgui/controls/win/checkbox_button.h"

#include "zelgui/controls/win/text_controls_fixture.h"

namespace ZelGui {
namespace {

LRESULT CheckOf(HWND button) { return ::SendMessageW(button, BM_GETCHECK, 0, 0); }

TEST_F(TextControlsTest, CheckBoxesToggleOnClickAndTakeBmSetCheck) {
    for (const wchar_t* name : {L"ID_CHECK", L"ID_CHECK_EX"}) {
        HWND box = Window(name);
        m_dialog.commands.clear();
        EXPECT_EQ(BST_UNCHECKED, CheckOf(box)) << testing::PrintToString(name);
        ::SendMessageW(box, BM_CLICK, 0, 0);
        EXPECT_EQ(BST_CHECKED, CheckOf(box)) << testing::PrintToString(name);
        ::SendMessageW(box, BM_CLICK, 0, 0);
        EXPECT_EQ(BST_UNCHECKED, CheckOf(box)) << testing::PrintToString(name);
        ::SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_EQ(BST_CHECKED, CheckOf(box)) << testing::PrintToString(name);
        ASSERT_EQ(2u, m_dialog.commands.size()) << "a click notification per click";
        EXPECT_EQ(MAKEWPARAM(GetDlgCtrlID(box), BN_CLICKED), m_dialog.commands[0].wParam);
    }
}

TEST_F(TextControlsTest, RadioBoxUnticksTheOthersOfItsGroup) {
    HWND a = Window(L"ID_RADIO_A");
    HWND b = Window(L"ID_RADIO_B");
    HWND c = Window(L"ID_RADIO_C");  // starts the next group
    ::SendMessageW(a, BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageW(c, BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageW(b, BM_CLICK, 0, 0);
    EXPECT_EQ(BST_UNCHECKED, CheckOf(a));
    EXPECT_EQ(BST_CHECKED, CheckOf(b));
    EXPECT_EQ(BST_CHECKED, CheckOf(c));
    ::SendMessageW(a, BM_CLICK, 0, 0);
    EXPECT_EQ(BST_CHECKED, CheckOf(a));
    EXPECT_EQ(BST_UNCHECKED, CheckOf(b));
}

// The box of a 20-pixel-high check box spans rows 3 to 15, columns 0 to 12.
TEST_F(TextControlsTest, DrawnCheckBoxPaintsBoxAndTickByState) {
    CZelGuiCheckboxButton& box = Control<CZelGuiCheckboxButton>(L"ID_CHECK_EX");
    const COLORREF pen = RGB(28, 81, 128);
    const COLORREF brush = RGB(253, 253, 253);
    const COLORREF tick = RGB(33, 161, 33);
    const COLORREF disabledPen = RGB(202, 200, 187);
    const COLORREF white = RGB(255, 255, 255);
    const struct {
        const char* what;
        bool enabled;
        LRESULT check;
        COLORREF edge;
        COLORREF tickPixel;   // (3, 3 + 6), a pixel of the tick
        COLORREF besideTick;  // (3, 3 + 4), inside the box, never ticked
    } cases[] = {
        {"unticked", true, BST_UNCHECKED, pen, brush, brush},
        {"ticked", true, BST_CHECKED, pen, tick, brush},
        {"disabled unticked", false, BST_UNCHECKED, disabledPen, white, white},
        {"disabled ticked", false, BST_CHECKED, disabledPen, disabledPen, white},
    };
    for (const auto& c : cases) {
        EnableWindow(box.m_hWnd, c.enabled);
        box.SendMessage(BM_SETCHECK, static_cast<WPARAM>(c.check));
        Canvas canvas(120, 20);
        box.DoPaint(canvas.Dc());
        ExpectInkAt(canvas, {{0, 3}, {12, 3}, {0, 15}, {12, 15}, {6, 3}}, c.edge, c.what);
        ExpectInkAt(canvas, {{3, 9}, {9, 6}, {5, 12}}, c.tickPixel, c.what);
        ExpectInkAt(canvas, {{3, 7}, {10, 10}, {1, 1 + 3}}, c.besideTick, c.what);
        ExpectPaperAt(canvas, {{6, 2}, {6, 16}, {14, 1}}, c.what);
        const InkBox caption = InkOf(canvas, 120, 20, RGB(0, 0, 0));
        EXPECT_TRUE(caption.inColor) << c.what << ": the caption in black";
    }
}

TEST_F(TextControlsTest, DrawnCheckBoxCaptionStartsBesideTheBox) {
    Canvas canvas(120, 20);
    Control<CZelGuiCheckboxButton>(L"ID_CHECK_EX").DoPaint(canvas.Dc());
    EXPECT_TRUE(canvas.Ink(13, 0, 17, 20).empty());
    EXPECT_FALSE(canvas.Ink(17, 0, 120, 20).empty());
}

}  // namespace
}  // namespace ZelGui
