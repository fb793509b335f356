// The hyperlink under Wine: commands to its parent from clicks on its label
// and from Enter or Space, hover with hand cursor and underline, its tooltip,
// and its colours.
#include "zelgui/controls/win/hyperlink.h"

#include "zelgui/controls/win/text_controls_fixture.h"

#include <string>

namespace ZelGui {
namespace {

// A point inside the label of a left-aligned link, and one right of it in the window.
constexpr int kOnLabelX = 3;
// Right of the label, but still inside the 120-pixel-wide test window.
constexpr int kBesideLabelX = 115;

std::wstring ToolText(const CZelGuiHyperLink& link) {
    wchar_t text[80] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = link.m_hWnd;
    // The id must match the one the link gave its tool.
    tool.uId = 1;
    tool.lpszText = text;
    ::SendMessageW(link.m_toolTip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The ids 1001, 1002 and 1003 come from the test dialog. The command's wParam has the id in the
// low word and notification 0 in the high word.
TEST_F(TextControlsTest, LinkCommandsItsParentOnlyForAClickOnItsLabel) {
    const struct {
        const char* what;
        const wchar_t* name;
        LPARAM down;
        LPARAM up;
        WPARAM command;  // 0: none
    } cases[] = {
        {"on the label", L"ID_LINK", At(kOnLabelX, 5), At(kOnLabelX, 5), 1001},
        {"beside the label", L"ID_LINK", At(kBesideLabelX, 5), At(kBesideLabelX, 5), 0},
        {"pressed on, released beside", L"ID_LINK", At(kOnLabelX, 5), At(kBesideLabelX, 5), 0},
        {"empty caption", L"ID_EMPTY_LINK", At(0, 0), At(0, 0), 0},
        {"tipped link", L"ID_TIP_LINK", At(kOnLabelX, 5), At(kOnLabelX, 5), 1002},
    };
    for (const auto& c : cases) {
        m_dialog.commands.clear();
        HWND link = Window(c.name);
        ::SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, c.down);
        ::SendMessageW(link, WM_LBUTTONUP, 0, c.up);
        if (!c.command) {
            EXPECT_TRUE(m_dialog.commands.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(1u, m_dialog.commands.size()) << c.what;
        EXPECT_EQ(c.command, m_dialog.commands[0].wParam) << c.what << ": the ItemId, notification 0";
        EXPECT_EQ(reinterpret_cast<LPARAM>(link), m_dialog.commands[0].window) << c.what;
        // After the command, the link no longer holds the capture.
        EXPECT_NE(link, GetCapture()) << c.what;
    }
}

TEST_F(TextControlsTest, EnterAndSpaceCommandEvenWithAnEmptyLabel) {
    const struct {
        WPARAM key;
        size_t commands;
    } cases[] = {{13, 1}, {32, 1}, {'a', 0}, {27, 0}};
    for (const auto& c : cases) {
        m_dialog.commands.clear();
        ::SendMessageW(Window(L"ID_EMPTY_LINK"), WM_CHAR, c.key, 0);
        ASSERT_EQ(c.commands, m_dialog.commands.size()) << c.key;
        if (c.commands) {
            EXPECT_EQ(1003u, m_dialog.commands[0].wParam);
        }
    }
    EXPECT_EQ(DLGC_WANTCHARS, ::SendMessageW(Window(L"ID_LINK"), WM_GETDLGCODE, 0, 0));
}

TEST_F(TextControlsTest, HoverOverTheLabelUnderlinesAndShowsTheHand) {
    CZelGuiHyperLink& link = Control<CZelGuiHyperLink>(L"ID_LINK");
    const auto paint = [&link] {
        Canvas canvas(120, 20);
        link.DoPaint(canvas.Dc());
        // Counts pixels in the default link colour, so an underline shows up as extra ink.
        return InkOf(canvas, 120, 20, RGB(25, 146, 250));
    };
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    // The arrow is set first, so the test can see that a move beside the label leaves it in place.
    SetCursor(arrow);
    const InkBox plain = paint();
    ASSERT_TRUE(plain.inColor) << "the default link colour";

    ::SendMessageW(link.m_hWnd, WM_MOUSEMOVE, 0, At(kBesideLabelX, 5));
    EXPECT_FALSE(link.m_hover);
    EXPECT_EQ(arrow, GetCursor()) << "beside the label";

    ::SendMessageW(link.m_hWnd, WM_MOUSEMOVE, 0, At(kOnLabelX, 5));
    EXPECT_TRUE(link.m_hover);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_HAND), GetCursor());
    const InkBox hovered = paint();
    EXPECT_GT(hovered.count, plain.count) << "underlined";
    EXPECT_GT(hovered.right - hovered.left, 0);

    ::SendMessageW(link.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(link.m_hover);
    // After the leave, the link draws without its underline again.
    EXPECT_EQ(plain.count, paint().count);
}

TEST_F(TextControlsTest, TooltipShowsTheToolTipTextOrElseTheCaption) {
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } cases[] = {{L"ID_LINK", L"Read me"}, {L"ID_TIP_LINK", L"Pick another folder"}};
    for (const auto& c : cases) {
        const CZelGuiHyperLink& link = Control<CZelGuiHyperLink>(c.name);
        ASSERT_NE(nullptr, link.m_toolTip);
        // Each link registers exactly one tool.
        EXPECT_EQ(1, ::SendMessageW(link.m_toolTip, TTM_GETTOOLCOUNT, 0, 0));
        EXPECT_EQ(c.text, ToolText(link));
        EXPECT_EQ(c.text, link.m_target);
    }
}

TEST_F(TextControlsTest, LinkDrawsInItsColourOrGreyWhenDisabled) {
    CZelGuiHyperLink& link = Control<CZelGuiHyperLink>(L"ID_TIP_LINK");
    Canvas enabled(120, 20);
    link.DoPaint(enabled.Dc());
    // ID_TIP_LINK's XML gives it a red link colour.
    EXPECT_TRUE(InkOf(enabled, 120, 20, RGB(255, 0, 0)).inColor);

    EnableWindow(link.m_hWnd, FALSE);
    Canvas disabled(120, 20);
    link.DoPaint(disabled.Dc());
    const InkBox grey = InkOf(disabled, 120, 20, GetSysColor(COLOR_GRAYTEXT));
    EXPECT_TRUE(grey.inColor);
    // Once disabled, no red ink is left; the text is drawn only in grey.
    EXPECT_FALSE(InkOf(disabled, 120, 20, RGB(255, 0, 0)).inColor);
}

}  // namespace
}  // namespace ZelGui
