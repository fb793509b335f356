// The caption frame's decisions without a window: non-client sizes, region
// parts, which buttons a style gets and where they land, and hit codes.
#include <gtest/gtest.h>

#include "zelgui/caption/caption_button_layout.h"
#include "zelgui/caption/caption_geometry.h"
#include "zelgui/caption/caption_hit_test.h"

namespace ZelGui {
namespace {

// The main dialog's Style="0": popup, visible, system menu, minimise box.
constexpr uint32_t kZeroStyle = 0x80000000u | 0x10000000u | kStyleSysMenu | kStyleMinimizeBox;
// Window size shared by the placement tests.
constexpr int kWindowWidth = 550;
constexpr int kWindowHeight = 400;
// Image sizes are set by hand, because CaptionImageButtonKinds leaves every size at 0.
constexpr int kCloseWidth = 27;
constexpr int kMinimizeWidth = 25;
constexpr int kButtonHeight = 19;

// Reduces buttons to their hit codes, so each style's result compares as one vector with its order
// included.
std::vector<int> HitCodesOf(const std::vector<CaptionButtonInfo>& buttons) {
    std::vector<int> codes;
    for (const CaptionButtonInfo& button : buttons) codes.push_back(button.hitCode);
    return codes;
}

TEST(CaptionGeometryTest, NonClientIsCaptionAboveAndOnePixelElsewhere) {
    // Left and right move in by the 1-pixel frame, the top moves down by the 24-pixel caption and
    // the bottom moves up by 1: 50+24=74 and 450-1=449.
    EXPECT_EQ(CaptionClientRect({100, 50, 650, 450}), (ZelRect{101, 74, 649, 449}));
}

TEST(CaptionGeometryTest, RegionRoundsOnlyTheTopCorners) {
    const CaptionRegionParts parts = CaptionRegionOf(kWindowWidth, kWindowHeight);
    // For a width of 550 the rounded part runs to 551 and down to 40.
    EXPECT_EQ(parts.rounded, (ZelRect{0, 0, 551, 40}));
    EXPECT_EQ(parts.cornerSize, 2);
    EXPECT_EQ(parts.square, (ZelRect{0, 24, 550, 400}));
}

TEST(CaptionGeometryTest, TitleFollowsTheIcon) {
    EXPECT_EQ(CaptionIconRect(16, 16), (ZelRect{6, 4, 22, 20}));
    // The title starts at 16+11=27 after a 16-pixel icon, and at the fixed 10 when there is no
    // icon.
    EXPECT_EQ(CaptionTitleLeft(true, 16), 27);
    EXPECT_EQ(CaptionTitleLeft(false, 16), 10);
}

struct KindsCase {
    const char* name;
    uint32_t style;
    bool about;
    std::vector<int> hitCodes;
};

// These cases show that a maximise box alone still brings a close button, and that About can
// appear with no system buttons at all.
TEST(CaptionButtonLayoutTest, ButtonsPerStyle) {
    const KindsCase cases[] = {
        {"style 0 of the main dialog", kZeroStyle, false, {kHitClose, kHitMinimize}},
        {"system menu only", kStyleSysMenu, false, {kHitClose}},
        {"maximise box alone brings close", kStyleMaximizeBox, false, {kHitClose, kHitMaximize}},
        {"all boxes and About", kStyleSysMenu | kStyleMaximizeBox | kStyleMinimizeBox, true,
         {kHitClose, kHitMaximize, kHitMinimize, kHitAbout}},
        {"no boxes, About only", 0, true, {kHitAbout}},
        {"nothing", 0x80000000u, false, {}},
    };
    for (const KindsCase& c : cases) EXPECT_EQ(HitCodesOf(CaptionImageButtonKinds(c.style, c.about)), c.hitCodes) << c.name;
}

TEST(CaptionButtonLayoutTest, MainDialogHasCloseAtSevenAndMinimiseLeftOfIt) {
    std::vector<CaptionButtonInfo> buttons = CaptionImageButtonKinds(kZeroStyle, false);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0].width = kCloseWidth;
    buttons[1].width = kMinimizeWidth;
    for (CaptionButtonInfo& button : buttons) button.height = kButtonHeight;
    LineUpCaptionButtons(buttons);
    const ZelRect close = PlaceCaptionButton(buttons[0], kWindowWidth, kWindowHeight);
    const ZelRect minimize = PlaceCaptionButton(buttons[1], kWindowWidth, kWindowHeight);
    // Close is right-anchored at offset 7, so its right edge is 550-7=543 and its left 516.
    // Minimise then gets offset 7+27=34, which puts it at 491..516.
    EXPECT_EQ(close, (ZelRect{kWindowWidth - 7 - kCloseWidth, 0, kWindowWidth - 7, kButtonHeight}));
    EXPECT_EQ(minimize, (ZelRect{close.left - kMinimizeWidth, 0, close.left, kButtonHeight}));
    EXPECT_EQ(buttons[0].command, kSysCommandClose);
    EXPECT_EQ(buttons[1].command, kSysCommandMinimize);
}

TEST(CaptionButtonLayoutTest, TextButtonsFollowTheImageButtons) {
    std::vector<CaptionButtonInfo> buttons = CaptionImageButtonKinds(kStyleSysMenu, false);
    buttons[0].width = kCloseWidth;
    buttons.push_back(CaptionTextButtonInfo(1000, 40));
    LineUpCaptionButtons(buttons);
    const ZelRect text = PlaceCaptionButton(buttons[1], kWindowWidth, kWindowHeight);
    // The text button's offset is 7+27=34, so its right edge is 550-34=516 and its left 476. Its
    // height is the fixed 18.
    EXPECT_EQ(text, (ZelRect{kWindowWidth - 7 - kCloseWidth - 40, 0, kWindowWidth - 7 - kCloseWidth, 18}));
    EXPECT_EQ(buttons[1].hitCode, 1000);
    EXPECT_EQ(buttons[1].command, 1000u);
}

// A width of 2147483647 would overflow the offset sums if it were not clamped.
TEST(CaptionButtonLayoutTest, AbsurdTextButtonWidthsStayWithinScreenScale) {
    std::vector<CaptionButtonInfo> buttons = CaptionImageButtonKinds(kStyleSysMenu, false);
    for (int i = 0; i < 1000; ++i) buttons.push_back(CaptionTextButtonInfo(1000 + i, 2147483647));
    buttons.push_back(CaptionTextButtonInfo(5000, -40));
    LineUpCaptionButtons(buttons);
    // Clamped to 65536, and the negative width clamps to 0.
    EXPECT_EQ(buttons[1].width, 1 << 16);
    EXPECT_EQ(buttons.back().width, 0) << "a negative width is none";
    // Offsets grow by 65536 per text button from 7 and stop at 16777216 after about 256 of them,
    // so no sum overflows.
    for (const CaptionButtonInfo& button : buttons) EXPECT_LE(button.offsetX, 1 << 24);
    const ZelRect last = PlaceCaptionButton(buttons.back(), kWindowWidth, kWindowHeight);
    // The last button has width 0, so its rectangle is empty.
    EXPECT_EQ(last.left, last.right);
}

struct AnchorCase {
    int anchors;
    ZelRect expected;
};

// In a 105x50 window, a 20x10 button at offsets 5,3 counts from its edges. Right-anchored gives
// 105-5=100 and 80, bottom-anchored gives 50-3=47 and 37, and left or top anchoring counts from 0,
// giving 5..25 and 3..13.
TEST(CaptionButtonLayoutTest, AnchorsCountFromTheirEdges) {
    const AnchorCase cases[] = {
        {kAnchorRight | kAnchorTop, {80, 3, 100, 13}},
        {kAnchorLeft | kAnchorTop, {5, 3, 25, 13}},
        {kAnchorLeft | kAnchorBottom, {5, 37, 25, 47}},
        {kAnchorRight | kAnchorBottom, {80, 37, 100, 47}},
    };
    for (const AnchorCase& c : cases) {
        CaptionButtonInfo button;
        button.anchors = c.anchors;
        button.width = 20;
        button.height = 10;
        button.offsetX = 5;
        button.offsetY = 3;
        EXPECT_EQ(PlaceCaptionButton(button, 105, 50), c.expected) << "anchors " << c.anchors;
    }
}

struct HitCase {
    const char* name;
    int x;
    int y;
    std::optional<int> expected;
};

TEST(CaptionHitTestTest, CodesByPlace) {
    // These are the main dialog's close and minimise rectangles from the placement test, plus one
    // button with no hit code.
    const std::vector<CaptionHitTarget> buttons = {
        {{516, 0, 543, 19}, kHitClose}, {{491, 0, 516, 19}, kHitMinimize}, {{400, 0, 420, 19}, kHitNone}};
    const ZelRect icon = CaptionIconRect(16, 16);
    // Right and bottom edges are exclusive. (515,18) is still in minimise, (516,0) starts close,
    // (520,20) lies below the 19-high buttons but inside the 24-high caption, and (200,24) is the
    // first client row.
    const HitCase cases[] = {
        {"close", 520, 5, kHitClose},
        {"minimise, edge shared with close", 515, 18, kHitMinimize},
        {"close starts where minimise ends", 516, 0, kHitClose},
        {"icon", 6, 4, kHitSysMenu},
        {"caption under the buttons", 520, 20, kHitCaption},
        {"caption past the close button", 545, 10, kHitCaption},
        {"a button without code is caption", 410, 5, kHitCaption},
        {"caption beside the icon", 5, 4, kHitCaption},
        {"left border below the caption", 0, 100, std::nullopt},
        {"client area", 200, 24, std::nullopt},
    };
    for (const HitCase& c : cases) EXPECT_EQ(CaptionHitTest(buttons, icon, c.x, c.y), c.expected) << c.name;
}

}  // namespace
}  // namespace ZelGui
