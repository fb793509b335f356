// Caption dialogs under Wine, with the product's skin: the painted caption
// band, the region, transparency, button feedback and what a release posts,
// text buttons, double clicks and the maximise toggle.
#include "zelgui/caption/win/caption_dlg.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <vector>

#include "zelgui/caption/caption_geometry.h"
#include "zelgui/controls/gradient_bands.h"
#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// Set as the module's icon id before any dialog exists, so that SetWindowIcon and the caption's
// small icon have a resource to load.
constexpr DWORD kApplicationIconId = 107;
// This is the same COLORREF as the FrameColor attribute 0x00b29756 in the layouts, since RGB puts
// red in the low byte; the band test expects it on the line and on the border.
constexpr COLORREF kFrameColor = RGB(0x56, 0x97, 0xB2);
constexpr COLORREF kGradientTop = RGB(0xE6, 0xF4, 0xFA);
constexpr COLORREF kGradientBottom = RGB(0xCE, 0xE8, 0xF6);

// Each layout is passed together with its sizeof, which counts the terminating zero; Open drops
// that zero before parsing.
const char kFramedNoBanner[] = "<Dlg Style='0' Caption='T' Width='300' Height='200' FrameColor='0x00b29756'/>";
const char kUnframedNoBanner[] = "<Dlg Style='0' Caption='T' Width='300' Height='200'/>";
// The only layout with a CaptionBar: it has a banner and one text button, whose ItemId 1000 is
// what hit testing and WM_COMMAND report for it.
const char kMainLike[] =
    "<MainDlg Style='0' Caption='M' Width='550' Height='400' FrameColor='0x00b29756'>"
    "<CaptionBar BKImage='IDB_LOGO_BANNER'><Help Caption='Help' ItemId='1000' Width='40'/></CaptionBar></MainDlg>";
// The double-click test expects this Style to allow the maximise toggle, while Style 0 in
// kFramedNoBanner does not.
const char kMaximizable[] = "<Dlg Style='0x800B0000' Caption='X' Width='300' Height='200'/>";
const char kHalfTransparent[] = "<Dlg Style='0' Width='300' Height='200' Alpha='128'/>";

class TestCaptionDlg : public CZelGuiCaptionDlgImpl<TestCaptionDlg> {};

class CaptionDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        CZelGuiAppModule::Instance().m_iconId = kApplicationIconId;
        CZelGuiGlobalRes::Instance().LoadGlobalResources(::GetModuleHandleW(nullptr));
        RegisterSkinControls();
    }
    // Destroying the window here, before the fixture deletes m_owned, keeps the rule that the
    // dialog outlives its window.
    void TearDown() override {
        if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    }
    // Each window gets a dialog object of its own, as the program does.
    void Open(const char* layout, size_t size) {
        // Runs before m_owned is replaced, so the previous window is gone before its dialog object
        // is deleted; tests that open several layouts rely on this.
        TearDown();
        m_owned = std::make_unique<TestCaptionDlg>();
        std::unique_ptr<TiXmlDocument> document = ParseXmlText(layout, size - 1);
        ASSERT_NE(nullptr, document);
        m_window = m_owned->Create(CZelGuiXmlElement(document->RootElement()), nullptr);
        ASSERT_NE(nullptr, m_window);
    }
    RECT WindowRect() const {
        RECT rect;
        ::GetWindowRect(m_window, &rect);
        return rect;
    }
    // Non-client mouse messages carry the hit code and a screen point.
    LRESULT SendMouse(UINT message, POINT windowPoint) {
        const RECT window = WindowRect();
        const LPARAM screen = MAKELPARAM(window.left + windowPoint.x, window.top + windowPoint.y);
        // Asking the window for the hit code first gives the handlers the same wParam the system
        // would pass, for example kHitCaption at (200, 10) in the main layout.
        const WPARAM hit = ::SendMessageW(m_window, WM_NCHITTEST, 0, screen);
        return ::SendMessageW(m_window, message, hit, screen);
    }
    // Takes the posted messages of one kind out of the queue: their wParams.
    std::vector<WPARAM> TakePosted(UINT message) {
        std::vector<WPARAM> posted;
        MSG msg;
        while (::PeekMessageW(&msg, m_window, message, message, PM_REMOVE)) posted.push_back(msg.wParam);
        return posted;
    }
    TestCaptionDlg& Dialog() { return *m_owned; }
    // Buttons are indexed in creation order, image buttons first and then text buttons; at()
    // throws if the layout made fewer.
    CZelGuiCaptionButtonBase& Button(size_t index) { return *Dialog().m_buttons.at(index); }
    // Paints the non-client area into an off-screen canvas the size of the window and returns the
    // pixels of area row by row, in window coordinates.
    std::vector<COLORREF> PaintedPixels(const RECT& area) {
        const RECT window = WindowRect();
        Canvas canvas(window.right - window.left, window.bottom - window.top);
        Dialog().PaintNonClient(m_window, canvas.Dc());
        std::vector<COLORREF> pixels;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    }

    std::unique_ptr<TestCaptionDlg> m_owned;
    HWND m_window = nullptr;
};

POINT CenterOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

struct BandCase {
    const char* name;
    const char* layout;
    size_t size;
    COLORREF lineColor;
    int firstGradientRow;
};

TEST_F(CaptionDlgTest, GradientBandWithLineUnderTheCaption) {
    const BandCase cases[] = {
        {"framed", kFramedNoBanner, sizeof kFramedNoBanner, kFrameColor, 1},
        {"frame colour 0 still draws a black line", kUnframedNoBanner, sizeof kUnframedNoBanner, RGB(0, 0, 0), 0},
    };
    // Holds the expected colour of each caption row, filled from the bands GradientBandsFor
    // reports; rows that no band covers stay 0.
    std::vector<COLORREF> rowColors(kCaptionHeight);
    for (const GradientBand& band : GradientBandsFor(kCaptionHeight, kGradientTop, kGradientBottom))
        for (int row = band.top; row < band.bottom; ++row) rowColors[row] = band.color;
    for (const BandCase& c : cases) {
        Open(c.layout, c.size);
        Canvas canvas(300, 200);
        Dialog().PaintNonClient(m_window, canvas.Dc());
        const int probeX = 150;  // clear of the title and the buttons
        // Rows before firstGradientRow are not checked, so the framed case leaves row 0 out; the
        // last caption row holds the line checked below.
        for (int row = c.firstGradientRow; row < kCaptionHeight - 1; ++row)
            EXPECT_EQ(canvas.Pixel(probeX, row), rowColors[row]) << c.name << " row " << row;
        EXPECT_EQ(canvas.Pixel(probeX, kCaptionHeight - 1), c.lineColor) << c.name;
        // Column 0 is the left border: it shows the frame colour when FrameColor is set and kPaper
        // otherwise.
        EXPECT_EQ(canvas.Pixel(0, 100), c.lineColor == kFrameColor ? kFrameColor : kPaper) << c.name << " border";
    }
    // Guards the row checks against a flat gradient, where a wrong row could not be told from a
    // right one.
    EXPECT_NE(rowColors.front(), rowColors.back());
}

TEST_F(CaptionDlgTest, WindowSizeRegionAndClientArea) {
    Open(kMainLike, sizeof kMainLike);
    const RECT window = WindowRect();
    // The window keeps the layout's Width and Height, because the caption sets them itself at
    // WM_INITDIALOG.
    EXPECT_EQ(550, window.right - window.left);
    EXPECT_EQ(400, window.bottom - window.top);
    RECT client;
    ::GetClientRect(m_window, &client);
    // Two columns and 25 rows go to the frame and the caption, as CaptionClientRect shrinks the
    // proposed rectangle during WM_NCCALCSIZE.
    EXPECT_EQ(548, client.right);
    EXPECT_EQ(375, client.bottom);

    // A 2 x 2 corner ellipse cuts no whole pixel; what shows is that the region is set and spans the window.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(SIMPLEREGION, ::GetWindowRgn(m_window, region));
    RECT box;
    ::GetRgnBox(region, &box);
    const RECT whole = {0, 0, 550, 400};
    EXPECT_TRUE(::EqualRect(&box, &whole));
    ::DeleteObject(region);
}

// The system shows the big icon in the task switcher: the full-size image, not the caption's 16 x 16.
TEST_F(CaptionDlgTest, TheWindowCarriesTheApplicationIconAtItsFullSize) {
    Open(kMainLike, sizeof kMainLike);
    // Asks for the big icon the window carries after WM_INITDIALOG.
    HICON big = reinterpret_cast<HICON>(::SendMessageW(m_window, WM_GETICON, ICON_BIG, 0));
    ASSERT_NE(nullptr, big);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(big, &info));
    BITMAP image{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof image, &image);
    EXPECT_EQ(::GetSystemMetrics(SM_CXICON), image.bmWidth);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST_F(CaptionDlgTest, AlphaMakesTheWindowLayered) {
    const struct {
        const char* layout;
        size_t size;
        bool layered;
    } cases[] = {{kFramedNoBanner, sizeof kFramedNoBanner, false}, {kHalfTransparent, sizeof kHalfTransparent, true}};
    for (const auto& c : cases) {
        Open(c.layout, c.size);
        // Only the layout with Alpha is expected to gain WS_EX_LAYERED, matching ApplyAlpha, which
        // runs only when m_alpha is above 0.
        EXPECT_EQ(c.layered, (::GetWindowLongPtrW(m_window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0);
        BYTE alpha = 0;
        DWORD flags = 0;
        if (c.layered) {
            EXPECT_TRUE(::GetLayeredWindowAttributes(m_window, nullptr, &alpha, &flags));
            EXPECT_EQ(128, alpha);
            EXPECT_EQ(static_cast<DWORD>(LWA_ALPHA), flags);
        }
    }
}

TEST_F(CaptionDlgTest, MainDialogButtonsAndHitCodes) {
    Open(kMainLike, sizeof kMainLike);
    // Close and minimise come from the image button kinds for the Style 0 dialog; the Help child
    // adds the text button.
    ASSERT_EQ(3u, Dialog().m_buttons.size()) << "close, minimise, one text button";
    const RECT close = Button(0).m_rect;
    const RECT minimize = Button(1).m_rect;
    const RECT help = Button(2).m_rect;
    // Buttons line up from the right: close ends 7 pixels inside the 550-pixel-wide window, and
    // each following button ends where the previous one starts.
    EXPECT_EQ(550 - 7, close.right);
    EXPECT_EQ(close.left, minimize.right);
    EXPECT_EQ(minimize.left, help.right);
    EXPECT_EQ(40, help.right - help.left);
    EXPECT_EQ(18, help.bottom - help.top);

    const RECT window = WindowRect();
    const struct {
        POINT point;
        LRESULT hit;
    } probes[] = {{CenterOf(close), kHitClose}, {CenterOf(minimize), kHitMinimize}, {CenterOf(help), 1000},
                  {{10, 10}, kHitSysMenu},      {{200, 10}, kHitCaption},          {{200, 100}, HTCLIENT}};
    for (const auto& probe : probes) {
        const LPARAM screen = MAKELPARAM(window.left + probe.point.x, window.top + probe.point.y);
        EXPECT_EQ(probe.hit, ::SendMessageW(m_window, WM_NCHITTEST, 0, screen)) << probe.point.x << "," << probe.point.y;
    }
}

TEST_F(CaptionDlgTest, HoverPressReleaseRedrawTheButton) {
    Open(kMainLike, sizeof kMainLike);
    const RECT close = Button(0).m_rect;
    const std::vector<COLORREF> normal = PaintedPixels(close);
    SendMouse(WM_NCMOUSEMOVE, CenterOf(close));
    EXPECT_EQ(kCaptionButtonHovered, Button(0).m_state);
    const std::vector<COLORREF> hovered = PaintedPixels(close);
    SendMouse(WM_NCLBUTTONDOWN, CenterOf(close));
    EXPECT_EQ(kCaptionButtonPressed, Button(0).m_state);
    const std::vector<COLORREF> pressed = PaintedPixels(close);
    EXPECT_NE(normal, hovered);
    EXPECT_NE(hovered, pressed);
    EXPECT_NE(normal, pressed);
    // Releasing over the pressed button returns it to normal and posts the close command rather
    // than sending it, so the command waits in the queue.
    SendMouse(WM_NCLBUTTONUP, CenterOf(close));
    EXPECT_EQ(kCaptionButtonNormal, Button(0).m_state);
    EXPECT_EQ(std::vector<WPARAM>{kSysCommandClose}, TakePosted(WM_SYSCOMMAND));
}

TEST_F(CaptionDlgTest, WhatAReleasePosts) {
    // All cases share one window; the leave message at the end of each case returns every button
    // to normal for the next.
    Open(kMainLike, sizeof kMainLike);
    const POINT close = CenterOf(Button(0).m_rect);
    const POINT minimize = CenterOf(Button(1).m_rect);
    const POINT help = CenterOf(Button(2).m_rect);
    const POINT caption = {200, 10};
    const struct {
        const char* name;
        POINT press;
        POINT release;
        std::vector<WPARAM> sysCommands;
        std::vector<WPARAM> commands;
    } cases[] = {
        {"minimise", minimize, minimize, {kSysCommandMinimize}, {}},
        {"text button", help, help, {}, {MAKEWPARAM(1000, 0)}},
        {"pressed on close, released on the caption", close, caption, {}, {}},
        {"pressed on close, released on minimise", close, minimize, {}, {}},
    };
    // The text button posts a WM_COMMAND with ItemId 1000; a press on close released elsewhere
    // posts nothing, whether it ends on the caption or on another button.
    for (const auto& c : cases) {
        // Moving before pressing makes the button hot, as a real mouse would; ActOnRelease reads
        // the hot button for text buttons.
        SendMouse(WM_NCMOUSEMOVE, c.press);
        SendMouse(WM_NCLBUTTONDOWN, c.press);
        // Moving to the release point before letting go makes that button hot and returns the
        // pressed one, if the pointer left it, to normal.
        SendMouse(WM_NCMOUSEMOVE, c.release);
        SendMouse(WM_NCLBUTTONUP, c.release);
        EXPECT_EQ(c.sysCommands, TakePosted(WM_SYSCOMMAND)) << c.name;
        EXPECT_EQ(c.commands, TakePosted(WM_COMMAND)) << c.name;
        SendMouse(WM_NCMOUSELEAVE, c.release);
        for (const auto& button : Dialog().m_buttons) EXPECT_EQ(kCaptionButtonNormal, button->m_state) << c.name;
    }
}

// Each double click lands at the window point given: (10, 10) is inside the icon rectangle and
// (150, 10) is on the caption.
TEST_F(CaptionDlgTest, DoubleClicks) {
    const struct {
        const char* name;
        const char* layout;
        size_t size;
        POINT point;
        bool toggles;
        std::vector<WPARAM> sysCommands;
    } cases[] = {
        {"icon closes", kMaximizable, sizeof kMaximizable, {10, 10}, false, {kSysCommandClose}},
        {"caption maximises", kMaximizable, sizeof kMaximizable, {150, 10}, true, {}},
        {"caption of a window without maximise box", kFramedNoBanner, sizeof kFramedNoBanner, {150, 10}, false, {}},
    };
    for (const auto& c : cases) {
        Open(c.layout, c.size);
        SendMouse(WM_NCLBUTTONDBLCLK, c.point);
        EXPECT_EQ(c.toggles ? 1 : 0, Dialog().m_maximized) << c.name;
        EXPECT_EQ(c.sysCommands, TakePosted(WM_SYSCOMMAND)) << c.name;
    }
}

// The caption maximises by itself: it moves the window over the work area instead of showing it
// maximised, and the second command restores it.
TEST_F(CaptionDlgTest, MaximiseFillsTheWorkAreaAndRestores) {
    Open(kMaximizable, sizeof kMaximizable);
    const RECT before = WindowRect();
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::SendMessageW(m_window, WM_SYSCOMMAND, kSysCommandMaximize, 0);
    RECT maximized = WindowRect();
    EXPECT_TRUE(::EqualRect(&work, &maximized));
    EXPECT_EQ(1, Dialog().m_maximized);
    // The WM_NCCALCSIZE caused by the move placed the buttons again for the new width, so close
    // ends 7 pixels inside the work area's width.
    EXPECT_EQ(work.right - work.left - 7, Button(0).m_rect.right) << "buttons follow the right edge";
    ::SendMessageW(m_window, WM_SYSCOMMAND, kSysCommandMaximize, 0);
    RECT after = WindowRect();
    EXPECT_TRUE(::EqualRect(&before, &after));
    EXPECT_EQ(0, Dialog().m_maximized);
}

}  // namespace
}  // namespace ZelGui
