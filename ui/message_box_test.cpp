// The prompt under Wine, driven from inside its own modal loop: a thread
// timer finds the box once it shows, notes what its children look like, then
// presses keys, clicks or closes it. Also holds the executable's start-up,
// which loads the skin the test carries in its own resources.
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/damaged_package_text.h"
#include "ui/product_texts.h"
#include "zelgui/html/win/static_html.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/xml/win/global_res.h"

namespace {

constexpr int kOkId = 1000;
constexpr int kCancelId = 1001;  // shared by Cancel and the close button
constexpr UINT kPollMs = 20;
constexpr UINT kWatchdogMs = 20000;
// The code 77 is none of the PromptResult values, so a result of 77 marks a box the watchdog had
// to end.
constexpr INT_PTR kWatchdogCode = 77;

// A child window as seen once, when the poll first finds the box. Ids are not unique in the
// layout, so tests pick a child by id and left edge.
struct Child {
    int id;
    POINT topLeft;  // client coordinates of the box
    bool visible;
    HWND window;
};

// Accepts only a visible, top-most window of the standard dialog class, which is how the prompt is
// told apart from other dialogs of the thread. Returning FALSE stops the enumeration at the first
// match.
BOOL CALLBACK TakeBox(HWND window, LPARAM param) {
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    const LONG exStyle = ::GetWindowLongW(window, GWL_EXSTYLE);
    if (lstrcmpW(name, L"#32770") != 0 || !::IsWindowVisible(window) || !(exStyle & WS_EX_TOPMOST)) return TRUE;
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

// The shown box of this thread; the main dialog is no top-most window.
HWND FindBox() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &TakeBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Walks the direct children in z-order and maps each window rectangle into the box's client
// coordinates, the frame that the layout's Left and Top use.
std::vector<Child> ChildrenOf(HWND box) {
    std::vector<Child> children;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rect), 2);
        children.push_back({::GetDlgCtrlID(child), {rect.left, rect.top}, ::IsWindowVisible(child) != FALSE, child});
    }
    return children;
}

// Id plus left edge tell Cancel (left 155) from the close button (left 270), which share id 1001.
const Child* FindChild(const std::vector<Child>& children, int id, int left) {
    for (const Child& child : children) {
        if (child.id == id && child.topLeft.x == left) return &child;
    }
    return nullptr;
}

// First match by id only, for ids that occur once, such as OK.
const Child* FindChild(const std::vector<Child>& children, int id) {
    for (const Child& child : children) {
        if (child.id == id) return &child;
    }
    return nullptr;
}

// What the driver saw of one prompt, and what it gave back.
struct PromptRun {
    INT_PTR result = 0;
    std::vector<Child> children;
    bool watchdog = false;
};

// The timer callbacks take no context of their own, so these hold the run in progress; RunPrompt
// sets them for one prompt and clears g_run afterwards.
PromptRun* g_run = nullptr;
std::function<void(HWND)> g_act;

// Runs every 20 ms inside the prompt's modal loop until the box shows. It kills its own timer
// first so the action runs once, and it records the children before the action can change or end
// the box.
void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindBox();
    if (!box) return;
    ::KillTimer(nullptr, timer);
    g_run->children = ChildrenOf(box);
    g_act(box);
}

// Ends a box that the action failed to end, so that a failure cannot hang the run.
void CALLBACK Watchdog(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    g_run->watchdog = true;
    // If no box is shown when the watchdog fires, nothing is ended, and the result stays as Prompt
    // returns it.
    if (HWND box = FindBox()) ::EndDialog(box, kWatchdogCode);
}

// Thread timers without a window are dispatched by the message loop running on the thread, here
// the prompt's own modal loop, so both timers are set before Prompt blocks. Both are killed
// afterwards, which covers a watchdog that never fired.
PromptRun RunPrompt(const std::wstring& text, HWND owner, bool twoButtons, std::function<void(HWND)> act) {
    PromptRun run;
    g_run = &run;
    g_act = std::move(act);
    const UINT_PTR poll = ::SetTimer(nullptr, 0, kPollMs, &Poll);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, kWatchdogMs, &Watchdog);
    run.result = ui::Prompt(text, owner, twoButtons);
    ::KillTimer(nullptr, poll);
    ::KillTimer(nullptr, watchdog);
    g_run = nullptr;
    return run;
}

// Goes to the focused child when it belongs to the box, otherwise to the box itself; the prompt's
// filter sees the key either way.
void PostKey(HWND box, WPARAM key) {
    HWND focus = ::GetFocus();
    ::PostMessageW(focus && ::IsChild(box, focus) ? focus : box, WM_KEYDOWN, key, 1);
}

// Posts a press and a release at (5, 5) inside the control, so the button receives a whole click
// through the modal loop.
void Click(HWND control) {
    ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

TEST(Prompt, OneButtonKeys) {
    struct Case {
        WPARAM key;
        INT_PTR expected;
    };
    const Case cases[] = {{VK_RETURN, ui::kPromptOk}, {VK_ESCAPE, ui::kPromptCancel}, {VK_SPACE, ui::kPromptOk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const PromptRun run = RunPrompt(L"one", nullptr, false, [&](HWND box) { PostKey(box, c.key); });
        EXPECT_FALSE(run.watchdog);
        EXPECT_EQ(run.result, c.expected);

        const Child* ok = FindChild(run.children, kOkId);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->visible);
        // 116 is 312 / 2 - 80 / 2: the single OK button centred by its laid-out width, on its
        // laid-out row.
        EXPECT_EQ(ok->topLeft.x, 116);
        EXPECT_EQ(ok->topLeft.y, 94);
        // Looked up at left 155, so the close button at 270, with the same id, is not the one
        // checked.
        const Child* cancel = FindChild(run.children, kCancelId, 155);
        ASSERT_NE(cancel, nullptr);
        EXPECT_FALSE(cancel->visible);
    }
}

TEST(Prompt, TwoButtonsAsLaidOut) {
    // Posted straight to the box rather than the focused control; the filter still maps Escape to
    // kPromptCancel.
    const PromptRun run = RunPrompt(L"two", nullptr, true, [](HWND box) { ::PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1); });
    EXPECT_FALSE(run.watchdog);
    EXPECT_EQ(run.result, ui::kPromptCancel);
    for (const POINT at : {POINT{65, 94}, POINT{155, 94}}) {
        const Child* button = FindChild(run.children, at.x == 65 ? kOkId : kCancelId, at.x);
        ASSERT_NE(button, nullptr) << at.x;
        EXPECT_EQ(button->topLeft.y, at.y);
        EXPECT_TRUE(button->visible) << at.x;
    }
}

TEST(Prompt, ButtonsAndCloseByClick) {
    struct Case {
        int id;
        POINT at;
        INT_PTR expected;
    };
    const Case cases[] = {
        {kCancelId, {270, 0}, ui::kPromptCancel},  // the close button
        {kCancelId, {155, 94}, ui::kPromptCancel},
        {kOkId, {65, 94}, ui::kPromptOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        bool found = false;
        // The found flag shows the child existed at the expected place, so a wrong layout fails
        // here rather than through the watchdog.
        const PromptRun run = RunPrompt(L"click", nullptr, true, [&](HWND box) {
            for (const Child& child : ChildrenOf(box)) {
                if (child.id != c.id || child.topLeft.x != c.at.x || child.topLeft.y != c.at.y) continue;
                found = true;
                Click(child.window);
            }
        });
        EXPECT_TRUE(found);
        EXPECT_FALSE(run.watchdog);
        EXPECT_EQ(run.result, c.expected);
    }
}

// Focus on Cancel does not change the answer, because the filter answers by key alone.
TEST(Prompt, EnterAnswersOkWhateverHasTheFocus) {
    HWND focused = nullptr;
    const PromptRun run = RunPrompt(L"focus", nullptr, true, [&](HWND box) {
        for (const Child& child : ChildrenOf(box)) {
            if (child.id == kCancelId && child.topLeft.x == 155) ::SetFocus(child.window);
        }
        focused = ::GetFocus();
        ::PostMessageW(focused, WM_KEYDOWN, VK_RETURN, 1);
    });
    EXPECT_FALSE(run.watchdog);
    const Child* cancel = FindChild(run.children, kCancelId, 155);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(focused, cancel->window);
    EXPECT_EQ(run.result, ui::kPromptOk);
}

// WM_CLOSE gives kPromptClosed in both forms, while a click on the close button gives
// kPromptCancel.
TEST(Prompt, CloseMessageGivesZero) {
    for (bool twoButtons : {false, true}) {
        const PromptRun run =
            RunPrompt(L"close", nullptr, twoButtons, [](HWND box) { ::PostMessageW(box, WM_CLOSE, 0, 0); });
        EXPECT_FALSE(run.watchdog);
        EXPECT_EQ(run.result, ui::kPromptClosed) << twoButtons;
    }
}

// Ends itself through the dialog manager's own Enter handling.
INT_PTR CALLBACK PlainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        ::PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 1);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) ::EndDialog(dialog, IDOK);
    return FALSE;
}

// A box still registered after it ended would be offered the keys of the
// thread's next modal loop, with its object gone: that loop must run as if no
// prompt had ever been shown.
TEST(Prompt, PromptsLeaveNoFilterBehind) {
    // One prompt of each form, each ended by a key, so each passes through End.
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        const PromptRun run = RunPrompt(L"in a row", nullptr, key == VK_ESCAPE, [&](HWND box) { PostKey(box, key); });
        EXPECT_FALSE(run.watchdog);
    }
    // The smallest in-memory template: no controls, no menu, the default class, an empty title,
    // and a size of 10 by 10 units.
    struct {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } plain = {{WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 10, 10}, 0, 0, 0};
    // IDOK shows that the Enter key reached the dialog manager's own handling in this later modal
    // loop.
    EXPECT_EQ(::DialogBoxIndirectParamW(nullptr, &plain.header, nullptr, &PlainDialogProc, 0), IDOK);
}

// Draws the HTML child into an off-screen bitmap of its laid-out size, 280 by 50, so that its
// drawer lays out the text; the resulting link list is then read.
TEST(Prompt, DamagedPackageTextShowsItsLink) {
    int linkCount = -1;
    std::wstring target;
    const PromptRun run = RunPrompt(ui::DamagedPackageText(), nullptr, false, [&](HWND box) {
        for (const Child& child : ChildrenOf(box)) {
            auto* html = dynamic_cast<ZelGui::CZelGuiStaticHtml*>(ZelGui::WindowObject(child.window));
            if (!html) continue;
            HDC screen = ::GetDC(box);
            HDC canvas = ::CreateCompatibleDC(screen);
            HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 280, 50);
            HGDIOBJ previous = ::SelectObject(canvas, bitmap);
            ::SendMessageW(child.window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas), PRF_CLIENT);
            ::SelectObject(canvas, previous);
            ::DeleteObject(bitmap);
            ::DeleteDC(canvas);
            ::ReleaseDC(box, screen);
            // The links recorded by that draw; exactly one is expected, pointing at the product
            // web site.
            const auto& links = html->Drawer().LastLayout().links;
            linkCount = static_cast<int>(links.size());
            if (!links.empty()) target = links.front().target;
        }
        ::PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    });
    EXPECT_FALSE(run.watchdog);
    EXPECT_EQ(run.result, ui::kPromptOk);
    EXPECT_EQ(linkCount, 1);
    EXPECT_EQ(target, ui::kProductWebSite);
}

}  // namespace

// The program's own start-up: the skin's controls and global resources come
// first, from the resources this test carries.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The skin controls, the module and the global resources are set up before any test, because
    // the prompt's images come from them.
    ZelGui::RegisterSkinControls();
    ZelGui::CZelGuiAppModule::Instance().Init(::GetModuleHandleW(nullptr));
    // If the resources cannot be loaded, the program exits with 2 and no test runs.
    if (!ZelGui::CZelGuiGlobalRes::Instance().LoadGlobalResources(::GetModuleHandleW(nullptr))) return 2;
    return RUN_ALL_TESTS();
}
