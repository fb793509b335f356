// Option lists made by an XML dialog under Wine: options read from the
// layout, button ids and places, the scroll range, the notifications the
// parent sees for creation, keys and clicks, and what the paint routine draws.
#include "zelgui/list/win/option_list_ctrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/framework_test.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {
namespace {

constexpr COLORREF kRadioSelect = RGB(200, 0, 0);       // 16 x 16
constexpr COLORREF kRadioUnselect = RGB(0, 200, 0);     // 16 x 16
constexpr COLORREF kDisabledDefense = RGB(0, 0, 200);   // 40 x 20, a check option's set state
constexpr COLORREF kEnabledDefense = RGB(200, 200, 0);  // 40 x 20
constexpr COLORREF kIcon = RGB(0, 200, 200);            // 24 x 24
constexpr UINT kListId = 300;

// The second element has no Caption and is dropped, so indices 0, 1 and 2 are Quick, Full and
// Shield. Only Quick names an icon, and 'RADIO' in upper case still makes a radio option.
const char kLayout[] =
    "<Dlg Style='0' Caption='Options' Width='320' Height='240'>"
    "<ID_OPTIONS ClassName='CZelGuiXmlOptionListCtrl' ItemId='300' Left='0' Top='0' Width='300' Height='200'>"
    "<Option Type='Radio' Caption='Quick' Text='Looks at the usual places' Icon='IDB_SHIELD'/>"
    "<Option Type='Radio' Text='No caption: no option'/>"
    "<Option Type='RADIO' Caption='Full' Text='Looks everywhere'/>"
    "<Option Type='Check' Caption='Shield' Text='Watches every file'/>"
    "</ID_OPTIONS>"
    "</Dlg>";

// One WM_NOTIFY as the dialog saw it, with the control id taken from wParam.
struct Notification {
    UINT code;
    UINT id;
    HWND from;
    int item;
    BOOL state;
    UINT key;
};

// Records what the list tells it and answers keys as told.
class OptionDialog : public CZelGuiDlgImpl<OptionDialog> {
public:
    BOOL ProcessDialogMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != WM_NOTIFY) return FALSE;
        const auto* notify = reinterpret_cast<const ZelOptionListNotify*>(lParam);
        notifications.push_back({notify->hdr.code, static_cast<UINT>(wParam), notify->hdr.hwndFrom, notify->item,
                                 notify->state, notify->key});
        // Only key notifications get keyAnswer; every other code is answered 0.
        result = notify->hdr.code == kOptionListKeyDown ? keyAnswer : 0;
        return TRUE;
    }
    std::vector<Notification> notifications;
    LRESULT keyAnswer = 0;
};

class OptionListTest : public FrameworkTest {
protected:
    static void SetUpTestSuite() {
        FrameworkTest::SetUpTestSuite();
        RegisterSkinControls();
    }
    void SetUp() override {
        // The length leaves out the literal's terminating zero.
        ASSERT_TRUE(CreateDialogFromText(m_dialog, kLayout, sizeof kLayout - 1));
        // The cast relies on the layout's ClassName making this control a CZelGuiOptionListCtrl.
        m_list = static_cast<CZelGuiOptionListCtrl*>(m_dialog.Children().FindControl(L"ID_OPTIONS"));
        ASSERT_NE(nullptr, m_list);
    }
    void TearDown() override {
        // The dialog may already be gone; destroying it also destroys the list and its buttons.
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
    }

    RECT ButtonRect(int index) const {
        // Converted from screen coordinates into the list's client coordinates, with the RECT
        // passed as its two corner points.
        RECT rect{};
        ::GetWindowRect(m_list->OptionButton(index)->m_hWnd, &rect);
        ::MapWindowPoints(nullptr, m_list->m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    COLORREF ButtonColour(int index) const {
        Canvas canvas(40, 20);
        // The button is painted alone into a 40 x 20 canvas, the size of the larger images.
        m_list->OptionButton(index)->DoPaint(canvas.Dc());
        // Pixel 5, 5 lies inside both the 16 x 16 radio images and the 40 x 20 check images.
        return canvas.Pixel(5, 5);
    }
    void ClickButton(int index) {
        // A press and a release inside the button, sent straight to it.
        HWND button = m_list->OptionButton(index)->m_hWnd;
        ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        ::SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (int i = 0; i < m_list->Options().Count(); ++i) states.push_back(m_list->Options().At(i).state);
        return states;
    }

    OptionDialog m_dialog;
    CZelGuiOptionListCtrl* m_list = nullptr;
};

TEST_F(OptionListTest, ElementsWithACaptionBecomeOptionsWithConsecutiveButtonIds) {
    const struct {
        const wchar_t* title;
        bool radio;
    } expected[] = {{L"Quick", true}, {L"Full", true}, {L"Shield", false}};
    // Three of the four elements have a caption.
    ASSERT_EQ(3, m_list->Options().Count());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].title, m_list->Options().At(i).title);
        EXPECT_EQ(expected[i].radio, m_list->Options().At(i).radio) << i;
        // Button ids count up from 100 by option index.
        EXPECT_EQ(100 + i, ::GetDlgCtrlID(m_list->OptionButton(i)->m_hWnd));
        EXPECT_EQ(m_list->m_hWnd, ::GetParent(m_list->OptionButton(i)->m_hWnd));
    }
    EXPECT_EQ(kOptionListStyle, static_cast<DWORD>(::GetWindowLongW(m_list->m_hWnd, GWL_STYLE)));
    int low = -1, high = -1;
    ::GetScrollRange(m_list->m_hWnd, SB_VERT, &low, &high);
    EXPECT_EQ(0, low);
    // Each option's band is 58 pixels tall, so three bands give a range of 174.
    EXPECT_EQ(3 * 58, high);
}

TEST_F(OptionListTest, RadioButtonsSitAtSixtyAndCheckButtonsTenFromTheRightInTheirOwnSize) {
    const struct {
        int index;
        RECT rect;
    } cases[] = {{0, {60, 16, 76, 32}}, {1, {60, 74, 76, 90}}, {2, {300 - 10 - 40, 124, 300 - 10, 144}}};
    for (const auto& c : cases) {
        const RECT rect = ButtonRect(c.index);
        EXPECT_EQ(c.rect.left, rect.left) << c.index;
        EXPECT_EQ(c.rect.top, rect.top) << c.index;
        EXPECT_EQ(c.rect.right, rect.right) << c.index;
        EXPECT_EQ(c.rect.bottom, rect.bottom) << c.index;
    }
}

TEST_F(OptionListTest, CreationIsNotifiedOnceWithTheControlId) {
    // Options added while the layout is read send nothing, so creation is the only notification.
    ASSERT_EQ(1u, m_dialog.notifications.size());
    const Notification& created = m_dialog.notifications[0];
    EXPECT_EQ(kOptionListCreated, created.code);
    EXPECT_EQ(kListId, created.id);
    EXPECT_EQ(m_list->m_hWnd, created.from);
}

TEST_F(OptionListTest, ClicksMoveTheRadioSelectionToggleChecksAndNotifyIndexAndState) {
    struct Step {
        int clicked;
        std::vector<bool> states;
        bool notified;
        std::vector<COLORREF> images;
    };
    // Clicking the radio option that is already selected changes nothing and sends nothing. A
    // radio click moves the selection, and each click on the check option toggles it between
    // kDisabledDefense (set) and kEnabledDefense.
    const Step steps[] = {
        {1, {false, true, false}, true, {kRadioUnselect, kRadioSelect, kEnabledDefense}},
        {1, {false, true, false}, false, {kRadioUnselect, kRadioSelect, kEnabledDefense}},
        {0, {true, false, false}, true, {kRadioSelect, kRadioUnselect, kEnabledDefense}},
        {2, {true, false, true}, true, {kRadioSelect, kRadioUnselect, kDisabledDefense}},
        {2, {true, false, false}, true, {kRadioSelect, kRadioUnselect, kEnabledDefense}},
    };
    for (const Step& step : steps) {
        m_dialog.notifications.clear();
        ClickButton(step.clicked);
        EXPECT_EQ(step.states, States()) << "click on " << step.clicked;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(step.images[i], ButtonColour(i)) << step.clicked << "/" << i;
        ASSERT_EQ(step.notified ? 1u : 0u, m_dialog.notifications.size()) << step.clicked;
        if (!step.notified) continue;
        const Notification& click = m_dialog.notifications[0];
        EXPECT_EQ(kOptionListButtonClicked, click.code);
        EXPECT_EQ(kListId, click.id);
        EXPECT_EQ(step.clicked, click.item);
        EXPECT_EQ(step.states[step.clicked], click.state != FALSE);
    }
}

TEST_F(OptionListTest, OnlyTheButtonsOfExistingOptionsCount) {
    // 97 more check options make 100.
    for (int i = 3; i < 100; ++i) m_list->AddOption(L"more", L"", L"", false);
    ASSERT_EQ(100, m_list->Options().Count());
    // Option 99 gets id 100 + 99.
    EXPECT_EQ(199, ::GetDlgCtrlID(m_list->OptionButton(99)->m_hWnd));
    int low = -1, high = -1;
    ::GetScrollRange(m_list->m_hWnd, SB_VERT, &low, &high);
    // 100 bands of 58 pixels each.
    EXPECT_EQ(58 * 100, high);
    // An empty title is refused, and the count stays at 100.
    EXPECT_EQ(kNoOption, m_list->AddOption(L"", L"no title", L"", false));
    EXPECT_EQ(100, m_list->Options().Count());

    m_dialog.notifications.clear();
    // Id 99 lies below the first button id and 200 above the last, so neither belongs to an
    // option.
    for (int id : {99, 200}) ::SendMessageW(m_list->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    EXPECT_TRUE(m_dialog.notifications.empty());
    ::SendMessageW(m_list->m_hWnd, WM_COMMAND, MAKEWPARAM(199, BN_CLICKED), 0);
    ASSERT_EQ(1u, m_dialog.notifications.size());
    // Id 199 maps back to option 99, a check option, which the click sets.
    EXPECT_EQ(99, m_dialog.notifications[0].item);
    EXPECT_TRUE(m_list->Options().At(99).state);
}

TEST_F(OptionListTest, KeysGoToTheParentFirstAndMoveOrToggleTheCurrentCheckOption) {
    struct Step {
        UINT key;
        LRESULT parentAnswer;
        int current;
        std::vector<bool> states;
    };
    // Every key is offered to the parent first; when it answers 1, neither the current option nor
    // any state changes.
    const Step steps[] = {
        {VK_UP, 1, kNoOption, {false, false, false}},  // consumed by the parent
        {VK_UP, 0, 0, {false, false, false}},          // from none to the first
        {VK_SPACE, 0, 0, {false, false, false}},       // a radio option is not toggled
        {VK_DOWN, 0, 1, {false, false, false}},       {VK_DOWN, 0, 2, {false, false, false}},
        {VK_DOWN, 0, 2, {false, false, false}},       {VK_SPACE, 0, 2, {false, false, true}},
        {VK_SPACE, 1, 2, {false, false, true}},  // consumed: no toggle
        {VK_SPACE, 0, 2, {false, false, false}},
    };
    for (const Step& step : steps) {
        m_dialog.notifications.clear();
        m_dialog.keyAnswer = step.parentAnswer;
        ::SendMessageW(m_list->m_hWnd, WM_KEYDOWN, step.key, 0);
        ASSERT_FALSE(m_dialog.notifications.empty());
        EXPECT_EQ(kOptionListKeyDown, m_dialog.notifications[0].code);
        EXPECT_EQ(step.key, m_dialog.notifications[0].key);
        EXPECT_EQ(step.current, m_list->Options().Current()) << step.key;
        EXPECT_EQ(step.states, States()) << step.key;
    }
    m_dialog.keyAnswer = 0;
    const LRESULT dialogCode = ::SendMessageW(m_list->m_hWnd, WM_GETDLGCODE, 0, 0);
    // Only the two flags the list adds are compared, whatever else the default procedure returns.
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS), dialogCode & 0x81);
}

TEST_F(OptionListTest, DownFromNoCurrentOptionGoesToTheLast) {
    ::SendMessageW(m_list->m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    // With no current option, Down goes to the last of the three.
    EXPECT_EQ(2, m_list->Options().Current());
}

TEST_F(OptionListTest, PaintShowsIconsTitlesDescriptionsAndSeparators) {
    Canvas canvas(300, 200);
    const RECT all{0, 0, 300, 200};
    m_list->DoPaint(canvas.Dc(), all);
    // The 24 x 24 icon covers 20 to 43 and 14 to 37; both corners are probed.
    EXPECT_EQ(kIcon, canvas.Pixel(20, 14)) << "the first option's icon";
    EXPECT_EQ(kIcon, canvas.Pixel(43, 37));
    EXPECT_NE(kIcon, canvas.Pixel(20, 58 + 14)) << "an option without icon draws none";
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(window, canvas.Pixel(150, 5)) << "background";
    // The border frame is the top row of the client.
    EXPECT_EQ(RGB(200, 200, 200), canvas.Pixel(150, 0)) << "border";

    // The radio option at index 1: dotted from 60 on; the check option at index 2: solid, full width.
    EXPECT_EQ(window, canvas.Pixel(30, 58));
    int separatorPixels = 0;
    // Of the 40 pixels from 60 to 99, a dotted line colours some but not all.
    for (int x = 60; x < 100; ++x) separatorPixels += canvas.Pixel(x, 58) == kOptionSeparatorColor;
    EXPECT_GT(separatorPixels, 5);
    EXPECT_LT(separatorPixels, 40) << "dotted";
    // The check option's separator at 116 = 2 * 58 runs across the whole width.
    for (int x : {1, 30, 150, 298}) EXPECT_EQ(kOptionSeparatorColor, canvas.Pixel(x, 116)) << x;

    // The radio title starts at 80, the check title at 60; the description sits lower, in grey.
    const auto hasColour = [&](int left, int top, int right, int bottom, COLORREF colour) {
        for (const Point& p : canvas.Ink(left, top, right, bottom)) {
            if (canvas.Pixel(p.x, p.y) == colour) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasColour(80, 16, 250, 36, kOptionTitleColor));
    // No title ink lies left of 80 anywhere in the first band.
    EXPECT_FALSE(hasColour(0, 0, 79, 58, kOptionTitleColor)) << "a radio title starts at 80";
    EXPECT_TRUE(hasColour(60, 116 + 16, 240, 116 + 36, kOptionTitleColor));
    // Grey ink is looked for from y 40 down to the band's end at 58, and none may lie above 32.
    EXPECT_TRUE(hasColour(80, 16 + 16 + 8, 300, 58, kOptionDescriptionColor));
    EXPECT_FALSE(hasColour(0, 0, 300, 16 + 16, kOptionDescriptionColor)) << "the description is below the title";
}

TEST_F(OptionListTest, TheFocusedCurrentOptionIsFramed) {
    ::SendMessageW(m_list->m_hWnd, WM_KEYDOWN, VK_UP, 0);
    ::SendMessageW(m_list->m_hWnd, WM_SETFOCUS, 0, 0);
    Canvas canvas(300, 200);
    const RECT all{0, 0, 300, 200};
    m_list->DoPaint(canvas.Dc(), all);
    // Band 0 spans 0 to 58, and its frame's bottom edge is row 57, because Rectangle stops one
    // pixel short of the bottom.
    EXPECT_EQ(kOptionFocusColor, canvas.Pixel(150, 57));
    ::SendMessageW(m_list->m_hWnd, WM_KILLFOCUS, 0, 0);
    m_list->DoPaint(canvas.Dc(), all);
    // Without the focus, the same frame is not drawn.
    EXPECT_NE(kOptionFocusColor, canvas.Pixel(150, 57));
}

TEST_F(OptionListTest, ScrollingMovesTheButtonsAndStopsAtTheLastFullPage) {
    // Ten options make a content height of 580, taller than the 200-pixel client.
    for (int i = 3; i < 10; ++i) m_list->AddOption(L"more", L"", L"", true);
    ::SendMessageW(m_list->m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    // One line down is 20 pixels, and the buttons scroll with the content, so 16 becomes -4.
    EXPECT_EQ(20, m_list->ScrollTop());
    EXPECT_EQ(16 - 20, ButtonRect(0).top);
    ::SendMessageW(m_list->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    // One notch down adds 3 lines of 20: 20 + 60 = 80.
    EXPECT_EQ(80, m_list->ScrollTop());
    ::SendMessageW(m_list->m_hWnd, WM_VSCROLL, SB_BOTTOM, 0);
    // The bottom is the last full page: 580 - 200 = 380.
    EXPECT_EQ(10 * 58 - 200, m_list->ScrollTop());
    // Button 9 sits at 9 * 58 + 16 = 538 and is seen at 158 after the scroll.
    EXPECT_EQ(9 * 58 + 16 - m_list->ScrollTop(), ButtonRect(9).top);
}

TEST_F(OptionListTest, PrintingPaintsTheOptionsAndTheButtonsOnlyWithTheChildren) {
    const RECT button = ButtonRect(0);
    const COLORREF buttonColour = ButtonColour(0);
    const struct {
        LPARAM flags;
        bool buttonShown;
    } prints[] = {{PRF_CLIENT, false}, {PRF_CLIENT | PRF_CHILDREN, true}};
    for (const auto& print : prints) {
        Canvas canvas(300, 200);
        m_list->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.Dc()), print.flags);
        EXPECT_EQ(kIcon, canvas.Pixel(20, 14)) << "the first option's icon, flags " << print.flags;
        // The pixel 5 pixels inside the first button shows the button's image only when
        // PRF_CHILDREN is set.
        EXPECT_EQ(print.buttonShown, canvas.Pixel(button.left + 5, button.top + 5) == buttonColour) << print.flags;
    }
}

}  // namespace
}  // namespace ZelGui
