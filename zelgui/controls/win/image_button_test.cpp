// Image buttons made by an XML dialog under Wine: sizes, styles and tooltips
// from their attributes; clicks, latching, check-box mode, hover, icon,
// caption and shade look judged by what their paint routine puts into a canvas.
#include "zelgui/controls/win/image_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/framework_test.h"
#include "zelgui/wnd/win/reflect.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {
namespace {

// Each state image is one solid colour, so the tests can tell which image the paint routine chose
// by sampling a single pixel and comparing it with these values.
constexpr COLORREF kRed = RGB(200, 0, 0);    // IDB_RED, 30 x 20
constexpr COLORREF kGreen = RGB(0, 200, 0);  // IDB_GREEN, 40 x 24
constexpr COLORREF kBlue = RGB(0, 0, 200);   // IDB_BLUE, 40 x 24

// This is spliced into the elements that carry all three state images. ID_MISSING spells its
// images out with an empty Over, and the caption buttons carry no images at all.
#define STATE_IMAGES " Normal='IDB_RED' Down='IDB_GREEN' Over='IDB_BLUE'"
// Each element is one case. ID_LATCH has no Auto attribute and latches; Auto='1' makes ID_SPRING
// spring back. ID_BOX's Style turns on check-box mode. Only the exact Type='Shade' makes ID_SHADE
// a gradient button. The three caption buttons pair the same text with no icon, an icon that is
// not found, and a found icon. The dialog's BkColor is the grey that the erase test reads back.
const char kLayout[] =
    "<Dlg Style='0' Caption='Buttons' Width='300' Height='200' BkColor='0x00808080'>"
    "<ID_LATCH ClassName='CZelGuiXmlImageButton' ItemId='101' Left='10' Top='10' Width='10' Height='10'"
    STATE_IMAGES "/>"
    "<ID_SPRING ClassName='CZelGuiXmlImageButton' ItemId='102' Left='60' Top='10' Auto='1' Tooltip='hint'"
    STATE_IMAGES "/>"
    "<ID_BOX ClassName='CZelGuiXmlImageButton' ItemId='103' Left='110' Top='10' Auto='1' Style='0x50000002'"
    STATE_IMAGES "/>"
    "<ID_MISSING ClassName='CZelGuiXmlImageButton' ItemId='104' Left='10' Top='50' Width='10' Height='12'"
    " Normal='IDB_RED' Down='IDB_GREEN' Over=''/>"
    "<ID_ICON ClassName='CZelGuiXmlImageButton' ItemId='105' Left='60' Top='50' Auto='1' Icon='IDB_HALF_WHITE'"
    STATE_IMAGES "/>"
    "<ID_SHADE ClassName='CZelGuiXmlImageButton' ItemId='106' Type='Shade' Left='110' Top='50' Width='40'"
    " Height='20'" STATE_IMAGES "/>"
    "<ID_LOWER_SHADE ClassName='CZelGuiXmlImageButton' ItemId='107' Type='shade' Left='160' Top='50' Width='5'"
    " Height='5'" STATE_IMAGES "/>"
    "<ID_CAPTION ClassName='CZelGuiXmlImageButton' ItemId='108' Left='10' Top='100' Width='60' Height='40'"
    " Caption='Go' TextColor='0x000000FF'/>"
    "<ID_ICON_CAPTION ClassName='CZelGuiXmlImageButton' ItemId='109' Left='80' Top='100' Width='60' Height='40'"
    " Caption='Go' TextColor='0x000000FF' Icon='IDB_NOT_A_RESOURCE'/>"
    "<ID_CAPTION_UNDER_ICON ClassName='CZelGuiXmlImageButton' ItemId='110' Left='150' Top='100' Width='60'"
    " Height='40' Caption='Go' TextColor='0x000000FF' Icon='IDB_HALF_WHITE'/>"
    "</Dlg>";

// Records the clicks its buttons send and lets the dialog reflect them back.
class ButtonDialog : public CZelGuiDlgImpl<ButtonDialog> {
public:
    // Only BN_CLICKED commands are kept, with the item id taken from the low word and the sending
    // window from lParam. Returning FALSE leaves the message unhandled here.
    BOOL ProcessDialogMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) clicks.push_back({LOWORD(wParam), lParam});
        return FALSE;
    }
    struct Click {
        UINT id;
        LPARAM window;
    };
    std::vector<Click> clicks;
};

// MAKELPARAM keeps the low 16 bits of each value, so At(-5, -5) carries 0xFFFB in both halves. A
// receiver reading signed coordinates sees that as -5, a point outside the button.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class ImageButtonTest : public FrameworkTest {
protected:
    // The skin controls are registered once per suite, after the framework's own setup, so that
    // CreateDialogFromText can make CZelGuiXmlImageButton elements.
    static void SetUpTestSuite() {
        FrameworkTest::SetUpTestSuite();
        RegisterSkinControls();
    }
    void SetUp() override {
        // The length excludes the terminating NUL that sizeof counts. The dialog is then shown and
        // activated before every test, so the mouse and capture tests run against a live window.
        ASSERT_TRUE(CreateDialogFromText(m_dialog, kLayout, sizeof kLayout - 1));
        ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
        ::SetActiveWindow(m_dialog.m_hWnd);
    }
    // A dialog that failed to build, or that a test has already destroyed, is not destroyed twice.
    void TearDown() override {
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
    }

    // Every name passed here is an image button in kLayout, so the static_cast holds for these
    // tests.
    CZelGuiImageButton& Button(const wchar_t* name) {
        return *static_cast<CZelGuiImageButton*>(m_dialog.Children().FindControl(name));
    }
    // DoPaint is called directly on a fresh 64 x 32 canvas rather than through WM_PAINT, so the
    // sample reflects only the button's current state. Pixels the paint leaves alone read as
    // kPaper.
    static COLORREF PaintedAt(CZelGuiImageButton& button, int x, int y) {
        Canvas canvas(64, 32);
        button.DoPaint(canvas.Dc());
        return canvas.Pixel(x, y);
    }
    static void Send(CZelGuiImageButton& button, UINT message, WPARAM keys, LPARAM point) {
        ::SendMessageW(button.m_hWnd, message, keys, point);
    }
    // The point (5, 5) lies inside every button, so a press and release there counts as one click.
    void Click(CZelGuiImageButton& button) {
        Send(button, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
        Send(button, WM_LBUTTONUP, 0, At(5, 5));
    }

    ButtonDialog m_dialog;
};

// When all three images exist, the Down image (40 x 24) replaces the layout's 10 x 10. ID_MISSING,
// whose Over is empty, keeps its 10 x 12. ID_SHADE keeps 40 x 20 despite its images. The window
// style is forced to kImageButtonStyle whatever Style said.
TEST_F(ImageButtonTest, TheDownImageSizesTheWindowWhenAllThreeImagesExist) {
    const struct {
        const wchar_t* name;
        int width;
        int height;
    } cases[] = {{L"ID_LATCH", 40, 24}, {L"ID_MISSING", 10, 12}, {L"ID_SHADE", 40, 20}};
    for (const auto& c : cases) {
        CZelGuiImageButton& button = Button(c.name);
        RECT client{};
        ::GetClientRect(button.m_hWnd, &client);
        EXPECT_EQ(c.width, client.right) << c.name;
        EXPECT_EQ(c.height, client.bottom) << c.name;
        EXPECT_EQ(kImageButtonStyle, static_cast<DWORD>(::GetWindowLongW(button.m_hWnd, GWL_STYLE))) << c.name;
        EXPECT_EQ(L"CZelGuiXmlImageButton", button.m_xmlClassName);
    }
    EXPECT_EQ(kPaper, PaintedAt(Button(L"ID_MISSING"), 5, 5)) << "no image without all three";
}

// Only ID_SPRING has a Tooltip attribute. Its tip window therefore holds exactly one tool, mapping
// its own window to the text, while ID_LATCH gets no tip window at all.
TEST_F(ImageButtonTest, TooltipAttributeRegistersTheButtonWithItsTip) {
    CZelGuiImageButton& tipped = Button(L"ID_SPRING");
    ASSERT_TRUE(tipped.m_tip.IsWindow());
    EXPECT_EQ((std::map<HWND, std::wstring>{{tipped.m_hWnd, L"hint"}}), tipped.m_tip.m_tools);
    EXPECT_FALSE(Button(L"ID_LATCH").m_tip.IsWindow());
}

// After a release inside, the springing button shows Over, while the latching one stays on Down.
// Once the mouse leaves, the springing button drops to Normal but the latching one still shows
// Down.
TEST_F(ImageButtonTest, PaintFollowsHoverPressAndLatch) {
    struct Step {
        const char* what;
        UINT message;
        WPARAM keys;
        LPARAM point;
        COLORREF springing;  // Auto='1'
        COLORREF latching;   // Auto absent
    };
    // The steps run in order, and each one builds on the state left by the step before it.
    const Step steps[] = {
        {"idle", 0, 0, 0, kRed, kRed},
        {"mouse over", WM_MOUSEMOVE, 0, At(5, 5), kBlue, kBlue},
        {"pressed", WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5), kGreen, kGreen},
        {"released inside", WM_LBUTTONUP, 0, At(5, 5), kBlue, kGreen},
        {"mouse gone to the dialog", WM_MOUSEMOVE, 0, At(-5, -5), kRed, kGreen},
    };
    // One button after the other: a second button's hover would take the capture from the first.
    for (const wchar_t* name : {L"ID_SPRING", L"ID_LATCH"}) {
        CZelGuiImageButton& button = Button(name);
        const bool springs = name == std::wstring(L"ID_SPRING");
        for (const Step& step : steps) {
            if (step.message) Send(button, step.message, step.keys, step.point);
            EXPECT_EQ(springs ? step.springing : step.latching, PaintedAt(button, 5, 5))
                << step.what << " " << testing::PrintToString(name);
            // The button holds the mouse capture exactly while it is hovered. Moving to (-5, -5),
            // outside the button, ends the hover and so must also release the capture.
            EXPECT_EQ(button.m_hover, ::GetCapture() == button.m_hWnd) << step.what << ": capture follows hover";
        }
    }
    // The point (35, 22) lies inside the 40 x 24 client but beyond the 30 x 20 Normal image. Paper
    // there shows that the image is not stretched to the client.
    EXPECT_EQ(kPaper, PaintedAt(Button(L"ID_SPRING"), 35, 22)) << "the 30 x 20 Normal image is drawn at its own size";
}

// A release inside counts even without a press on this button. (39, 23) is the last pixel of the
// 40 x 24 client, (40, 5) is one column past it, and (5, -1) is one row above it.
TEST_F(ImageButtonTest, ClickIsSentWhenReleasedInside) {
    const struct {
        const char* what;
        bool pressFirst;
        LPARAM releasedAt;
        size_t clicks;
    } cases[] = {
        {"pressed and released inside", true, At(5, 5), 1},
        {"pressed outside, released inside", false, At(39, 23), 1},
        {"released outside", true, At(40, 5), 0},
        {"released above", true, At(5, -1), 0},
    };
    CZelGuiImageButton& button = Button(L"ID_SPRING");
    for (const auto& c : cases) {
        // The cleared list lets each case count only its own clicks.
        m_dialog.clicks.clear();
        if (c.pressFirst) Send(button, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
        Send(button, WM_LBUTTONUP, 0, c.releasedAt);
        ASSERT_EQ(c.clicks, m_dialog.clicks.size()) << c.what;
        if (c.clicks) {
            EXPECT_EQ(102u, m_dialog.clicks[0].id) << c.what;
            EXPECT_EQ(reinterpret_cast<LPARAM>(button.m_hWnd), m_dialog.clicks[0].window) << c.what;
        }
        // No WM_MOUSEMOVE precedes these cases, so the button is never hovered, and a finished
        // press falls back to the Normal image.
        EXPECT_EQ(kRed, PaintedAt(button, 5, 5)) << c.what << ": the press ends with the release";
    }
}

// In check-box mode, ID_BOX alternates Down then Normal with each click. ID_SPRING, which is not
// in check-box mode, shows Normal after both clicks.
TEST_F(ImageButtonTest, CheckBoxModeTogglesOnTheReflectedClick) {
    const struct {
        const wchar_t* name;
        COLORREF afterOne;
        COLORREF afterTwo;
    } cases[] = {{L"ID_BOX", kGreen, kRed}, {L"ID_SPRING", kRed, kRed}};
    for (const auto& c : cases) {
        CZelGuiImageButton& button = Button(c.name);
        Click(button);
        EXPECT_EQ(c.afterOne, PaintedAt(button, 5, 5)) << testing::PrintToString(c.name);
        Click(button);
        EXPECT_EQ(c.afterTwo, PaintedAt(button, 5, 5)) << testing::PrintToString(c.name);
    }
    CZelGuiImageButton& box = Button(L"ID_BOX");
    ::SendMessageW(box.m_hWnd, kReflectedMessageOffset + WM_COMMAND, 0x10000, 0);
    EXPECT_EQ(kRed, PaintedAt(box, 5, 5)) << "a wParam above 0xFFFF is no click";
}

TEST_F(ImageButtonTest, IconIsBlendedOverTheStateImages) {
    // Half-transparent white over red: 200 * 127 / 255 + 128 = 227, 0 + 128.
    const COLORREF painted = PaintedAt(Button(L"ID_ICON"), 3, 3);
    // The tolerance of 2 absorbs rounding in the blend.
    EXPECT_NEAR(227, GetRValue(painted), 2);
    EXPECT_NEAR(128, GetGValue(painted), 2);
    EXPECT_NEAR(128, GetBValue(painted), 2);
    // The point (9, 9) is just past the 8 x 8 icon, which is drawn from the origin, so the Normal
    // red shows through there.
    EXPECT_EQ(kRed, PaintedAt(Button(L"ID_ICON"), 9, 9)) << "outside the 8 x 8 icon";
}

// Both corners carry the frame colour, and the rows between them carry the white-to-light-blue
// gradient.
TEST_F(ImageButtonTest, ShadeButtonIsAFramedGradientAndOnlyExactShadeIsOne) {
    CZelGuiImageButton& shade = Button(L"ID_SHADE");
    EXPECT_EQ(RGB(125, 158, 188), PaintedAt(shade, 0, 0));
    EXPECT_EQ(RGB(125, 158, 188), PaintedAt(shade, 39, 19));
    // 20 rows: band 25 covers row 1, 255 + (202 - 255) * 25 / 256 = 249.8; band 243 covers row 18.
    EXPECT_EQ(RGB(249, 252, 254), PaintedAt(shade, 20, 1));
    // Row 18 lies in band 243. For red, 255 + (202 - 255) * 243 / 256 = 204.7, giving 204. Green
    // gives 255 - 27 * 243 / 256 = 229.4, giving 229, and blue gives 253.1, giving 253.
    EXPECT_EQ(RGB(204, 229, 253), PaintedAt(shade, 20, 18));

    // Lower-case 'shade' makes an ordinary image button. It therefore ignores its 5 x 5 and takes
    // the Down image's width.
    RECT lower{};
    ::GetClientRect(Button(L"ID_LOWER_SHADE").m_hWnd, &lower);
    EXPECT_EQ(40, lower.right) << "'shade' is an image button, sized by its Down image";
}

// The box starts empty, with left and top huge and right and bottom at -1, so the first ink pixel
// sets all four sides. Untouched values mean that no ink was found.
struct InkBox {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    bool inTextColor = false;
};

// The caption's ink, looked for below the 8 x 8 icon.
InkBox CaptionInk(CZelGuiImageButton& button, COLORREF textColor) {
    Canvas canvas(60, 40);
    button.DoPaint(canvas.Dc());
    InkBox box;
    for (const Point& p : canvas.Ink(0, 9, 60, 40)) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
        box.inTextColor = box.inTextColor || canvas.Pixel(p.x, p.y) == textColor;
    }
    return box;
}

TEST_F(ImageButtonTest, CaptionIsCentredOrEndsAboveTheBottomUnderAnIcon) {
    constexpr COLORREF kTextColor = RGB(255, 0, 0);
    const InkBox centred = CaptionInk(Button(L"ID_CAPTION"), kTextColor);
    ASSERT_TRUE(centred.inTextColor);
    // (30, 20) is the centre of the 60 x 40 button.
    EXPECT_NEAR(30, (centred.left + centred.right) / 2, 3);
    EXPECT_NEAR(20, (centred.top + centred.bottom) / 2, 3);

    const InkBox iconNotFound = CaptionInk(Button(L"ID_ICON_CAPTION"), kTextColor);
    // IDB_NOT_A_RESOURCE names no image, so the caption stays where it is without an icon.
    EXPECT_EQ(centred.top, iconNotFound.top) << "an icon that is not found moves nothing";

    const InkBox underIcon = CaptionInk(Button(L"ID_CAPTION_UNDER_ICON"), kTextColor);
    ASSERT_TRUE(underIcon.inTextColor);
    EXPECT_EQ(centred.left, underIcon.left);
    EXPECT_GT(underIcon.top, centred.top);
    // Equal shifts of the top and bottom edges mean the text keeps its height and only moves down.
    EXPECT_EQ(underIcon.bottom - centred.bottom, underIcon.top - centred.top) << "moved down as a block";
    // Bottom is exclusive, so ink ending on row 35 gives 36 = 40 - 4.
    EXPECT_LE(underIcon.bottom, 40 - 4) << "the line ends 4 pixels above the bottom";
}

// UpdateWindow lets the dialog paint its grey first, so the button has parent pixels to copy.
// Returning 1 marks the background as erased.
TEST_F(ImageButtonTest, EraseCopiesTheParentsBackground) {
    ::UpdateWindow(m_dialog.m_hWnd);
    Canvas canvas(10, 12);
    HWND missing = Button(L"ID_MISSING").m_hWnd;
    EXPECT_EQ(1, ::SendMessageW(missing, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0));
    EXPECT_EQ(RGB(0x80, 0x80, 0x80), canvas.Pixel(5, 5));
}

}  // namespace
}  // namespace ZelGui
