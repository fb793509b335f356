// The HTML static control as the message box uses it: made from a layout
// element, given a text with a line break and a link, painted into a canvas
// and judged by pixels; hovering underlines the link, a click opens it.
#include "zelgui/html/win/static_html.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/html/win/link_opener.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/control_factory.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// The exact colour the tests expect link text in; CountColor and LongestRow compare pixels for
// equality, so edge pixels blended toward the background are not counted as link ink.
constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
// kWidth and kHeight match the Width and Height of the layout element in SetUp; CountColor and
// LowestInkRow clip to them, so a canvas of another size would be read only in part.
constexpr int kWidth = 280;
constexpr int kHeight = 50;

// One plain first line, a CR LF break, then a single link whose visible text equals its href; the
// tests rely on the link opening the second line and on that href being the recorded target.
const wchar_t kDamagedPackage[] =
    L"\u5B89\u88C5\u5305\u5DF2\u635F\u574F,\u8BF7\u91CD\u65B0\u4E0B\u8F7D\r\n"
    L"<a href=\"http://www.example.com\">http://www.example.com</a>";

// Every target the installed opener received, in order; SetUp clears it so each test starts from
// an empty list.
std::vector<std::wstring> g_opened;

// Destroys a window before the object bound to it goes away, on every way out of a test.
struct WindowCloser {
    // Not owned beyond destruction: the destructor runs on any exit, including an ASSERT that
    // returns early, so the window never outlives the wrapper bound to it.
    HWND window;
    ~WindowCloser() { ::DestroyWindow(window); }
};

// Installed through SetLinkOpener in SetUp, so a click on a link shows up in g_opened.
void RecordOpened(const std::wstring& target) { g_opened.push_back(target); }

// Paints itself in paper, which the control in screen-copy mode must take as its background.
class ParentWindow : public CZelGuiWndImpl<ParentWindow> {
public:
    // Handles only WM_ERASEBKGND; every other message is reported unhandled.
    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message != WM_ERASEBKGND) return FALSE;
        RECT client;
        ::GetClientRect(hWnd, &client);
        HBRUSH paper = ::CreateSolidBrush(kPaper);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, paper);
        ::DeleteObject(paper);
        // A nonzero result tells Windows the background is erased, so the paper stays and the
        // system brush is not drawn over it.
        result = 1;
        return TRUE;
    }
};

class StaticHtmlTest : public testing::Test {
protected:
    // Runs once for the suite; the resource load is asserted because the default font the first
    // test compares against comes from the global resources.
    static void SetUpTestSuite() {
        CZelGuiAppModule::Instance().Init(GetModuleHandleW(nullptr));
        ASSERT_TRUE(CZelGuiGlobalRes::Instance().LoadGlobalResources(GetModuleHandleW(nullptr)));
        RegisterSkinControls();
    }
    // Undoes the suite setup in reverse order: resources are freed before the module terminates.
    static void TearDownTestSuite() {
        CZelGuiGlobalRes::Instance().FreeGlobalResources();
        CZelGuiAppModule::Instance().Term();
    }

    // The parent is a visible popup at (100,100)-(400,200), and the control fills its top-left 280
    // by 50 pixels.
    void SetUp() override {
        const RECT frame = {100, 100, 400, 200};
        ASSERT_NE(m_parent.Create(nullptr, frame, L"parent", WS_POPUP | WS_VISIBLE), nullptr);
        const char xml[] =
            R"(<ID_TEXT_STATIC ClassName="CZelGuiXmlStaticHtml" Left="0" Top="0" Width="280" Height="50"/>)";
        // sizeof counts the terminating NUL, so subtracting 1 passes only the XML characters.
        const std::unique_ptr<TiXmlDocument> document = ParseXmlText(xml, sizeof xml - 1);
        ASSERT_NE(document, nullptr);
        m_window = CreateXmlControl(CZelGuiXmlElement(document->RootElement()), m_parent.m_hWnd, 0);
        // The cast proves the factory built the HTML control for that ClassName; any other type
        // yields null and the assert stops the test.
        m_control = dynamic_cast<CZelGuiStaticHtml*>(m_window.get());
        ASSERT_NE(m_control, nullptr);
        ::RedrawWindow(m_parent.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
        // The previous opener is kept so TearDown can put it back.
        m_previousOpener = SetLinkOpener(&RecordOpened);
        g_opened.clear();
    }
    void TearDown() override {
        SetLinkOpener(m_previousOpener);
        // Destroying the parent also destroys its child windows, the control among them.
        if (m_parent.m_hWnd) ::DestroyWindow(m_parent.m_hWnd);
    }

    HWND Control() const { return m_control->m_hWnd; }

    // WM_PRINTCLIENT with PRF_CLIENT asks the control to paint its client area into the canvas DC,
    // so pixels are read back without depending on what is on screen.
    void PaintInto(const Canvas& canvas) {
        ::SendMessageW(Control(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    }

    // The drawer keeps link rectangles relative to the text's top left; adding TextRect's left and
    // top gives client coordinates, e.g. a link at (10,16) in a text placed at (40,9) becomes
    // (50,25). at() throws when there is no link i.
    ZelRect LinkArea(size_t i) const {
        const ZelRect area = m_control->Drawer().LastLayout().links.at(i).rect;
        const ZelRect text = m_control->TextRect();
        return {area.left + text.left, area.top + text.top, area.right + text.left, area.bottom + text.top};
    }

    // The rectangle is clipped to 0..kWidth and 0..kHeight, so a rectangle reaching past the
    // canvas reads only the pixels that exist.
    static int CountColor(const Canvas& canvas, const ZelRect& rect, COLORREF color) {
        int count = 0;
        for (int y = std::max(rect.top, 0); y < std::min<int>(rect.bottom, kHeight); ++y) {
            for (int x = std::max(rect.left, 0); x < std::min<int>(rect.right, kWidth); ++x) {
                count += canvas.Pixel(x, y) == color;
            }
        }
        return count;
    }

    // The longest horizontal run of color inside rect.
    static int LongestRow(const Canvas& canvas, const ZelRect& rect, COLORREF color) {
        // Unlike CountColor this does not clip, so rect must lie inside the canvas. An underline
        // shows as one run about the link's width while glyph strokes give short runs, which the
        // 3/4 thresholds below tell apart: a link 120 wide needs a run of 90.
        int longest = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            int run = 0;
            for (int x = rect.left; x < rect.right; ++x) {
                run = canvas.Pixel(x, y) == color ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    }

    // Hovering as the system does it: the cursor moves, WM_SETCURSOR follows.
    LRESULT HoverAt(POINT client) {
        // The real cursor is moved first because the control reads the cursor position itself
        // rather than taking it from the message; the return value is the control's WM_SETCURSOR
        // result, 1 when it set the hand cursor.
        POINT screen = client;
        ::ClientToScreen(Control(), &screen);
        ::SetCursorPos(screen.x, screen.y);
        return ::SendMessageW(Control(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Control()),
                              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }

    // Integer division, so the centre of an even-sized rectangle rounds toward its top left.
    static POINT CentreOf(const ZelRect& rect) {
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // The mode is set before the text; per the header a mode change drops the cached background,
    // so the next paint copies the parent's paper.
    void ShowDamagedPackageMessage() {
        m_control->SetBackgroundMode(ZelHtmlBackground::kScreenCopy);
        ::SetWindowTextW(Control(), kDamagedPackage);
    }

    // m_window owns the control object; m_control is a non-owning pointer to the same object,
    // typed for the HTML control's accessors.
    ParentWindow m_parent;
    std::unique_ptr<CZelGuiWnd> m_window;
    CZelGuiStaticHtml* m_control = nullptr;
    ZelLinkOpener m_previousOpener = nullptr;
};

// A plain static answers WM_NCHITTEST with HTTRANSPARENT; HTCLIENT at screen (110,110), inside the
// control since the borderless parent's client area starts at (100,100), means the control gets
// the mouse itself.
TEST_F(StaticHtmlTest, MadeFromTheLayoutWithItsOwnStyleAndTheDefaultFont) {
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(Control(), GWL_STYLE)), kStaticHtmlStyle);
    EXPECT_EQ(m_control->m_xmlClassName, L"CZelGuiXmlStaticHtml");
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(Control(), WM_GETFONT, 0, 0)),
              CZelGuiGlobalRes::Instance().GetFont());
    EXPECT_EQ(::SendMessageW(Control(), WM_NCHITTEST, 0, MAKELPARAM(110, 110)), HTCLIENT);
}

// The Caption is XML-escaped, so the parsed attribute is the markup a<b>c</b>; it must come out as
// two runs, the bold one heavier. The control sits at top 60, clear of the fixture's control.
TEST_F(StaticHtmlTest, TheLayoutCaptionIsTheMarkup) {
    const char xml[] =
        R"(<ID_T ClassName="CZelGuiXmlStaticHtml" Left="0" Top="60" Width="80" Height="20" Caption="a&lt;b&gt;c&lt;/b&gt;"/>)";
    const std::unique_ptr<TiXmlDocument> document = ParseXmlText(xml, sizeof xml - 1);
    ASSERT_NE(document, nullptr);
    const std::unique_ptr<CZelGuiWnd> made =
        CreateXmlControl(CZelGuiXmlElement(document->RootElement()), m_parent.m_hWnd, 0);
    ASSERT_NE(made, nullptr);
    // Declared after made, so the window is destroyed before the object that wraps it.
    const WindowCloser closer{made->m_hWnd};
    Canvas canvas(80, 20);
    ::SendMessageW(made->m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    const ZelHtmlDisplayList& layout = static_cast<CZelGuiStaticHtml*>(made.get())->Drawer().LastLayout();
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[0].text, L"a");
    EXPECT_EQ(layout.runs[1].text, L"c");
    EXPECT_GT(layout.runs[1].font.weight, layout.runs[0].font.weight);
}

// Checks both the layout (one link, on the second line, text centred) and the pixels (link blue,
// the rest in the window text colour, nothing below the link).
TEST_F(StaticHtmlTest, TextAndLinkAreDrawnInTheirColoursOnTwoCentredLines) {
    ShowDamagedPackageMessage();
    Canvas canvas(kWidth, kHeight);
    PaintInto(canvas);
    const ZelHtmlDisplayList& layout = m_control->Drawer().LastLayout();
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].target, L"http://www.example.com");
    const ZelRect link = LinkArea(0);
    const ZelRect text = m_control->TextRect();
    EXPECT_GT(link.top, text.top) << "the link starts the second line";
    // Centring uses integer division: a text 31 high in the 50-pixel control gets top (50-31)/2 =
    // 9.
    EXPECT_EQ(text.top, (kHeight - text.Height()) / 2) << "centred vertically";
    EXPECT_EQ(text.left, (kWidth - text.Width()) / 2) << "centred horizontally";

    const COLORREF textColor = ::GetSysColor(COLOR_WINDOWTEXT);
    // Everything above the link's top is the first line; the strip below the link must hold no ink
    // at all.
    const ZelRect firstLine = {0, 0, kWidth, link.top};
    const ZelRect belowLink = {0, link.bottom, kWidth, kHeight};
    EXPECT_GT(CountColor(canvas, link, kLinkBlue), 0);
    EXPECT_EQ(CountColor(canvas, link, textColor), 0);
    EXPECT_GT(CountColor(canvas, firstLine, textColor), 0);
    EXPECT_EQ(CountColor(canvas, firstLine, kLinkBlue), 0);
    EXPECT_TRUE(canvas.Ink(belowLink.left, belowLink.top, belowLink.right, belowLink.bottom).empty());
    // Without hover the longest blue row stays under 3/4 of the link width, so no underline is
    // drawn yet.
    EXPECT_LT(LongestRow(canvas, link, kLinkBlue), link.Width() * 3 / 4) << "not underlined before hovering";
}

TEST_F(StaticHtmlTest, HoveringUnderlinesTheLinkAndLeavingRestoresIt) {
    ShowDamagedPackageMessage();
    Canvas before(kWidth, kHeight);
    PaintInto(before);
    const ZelRect link = LinkArea(0);

    EXPECT_EQ(HoverAt(CentreOf(link)), 1) << "the hand cursor is set";
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    EXPECT_EQ(m_control->Drawer().HoveredLink(), 0);
    Canvas onScreen(kWidth, kHeight);
    // The screen is read through GetDC and BitBlt instead of WM_PRINTCLIENT, so the test sees what
    // the hover notice itself repainted.
    HDC screen = ::GetDC(Control());
    ::BitBlt(onScreen.Dc(), 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
    ::ReleaseDC(Control(), screen);
    EXPECT_GE(LongestRow(onScreen, link, kLinkBlue), link.Width() * 3 / 4) << "the hover notice redrew it underlined";

    // Row 1 lies on the first line, above the link that starts the second, so this point leaves
    // the link.
    HoverAt({link.left, 1});
    EXPECT_EQ(m_control->Drawer().HoveredLink(), kNoHoveredLink);
    Canvas left(kWidth, kHeight);
    PaintInto(left);
    // The same count of blue pixels as before hovering means the underline is gone again.
    EXPECT_EQ(CountColor(left, link, kLinkBlue), CountColor(before, link, kLinkBlue));
}

// Records the drawer's hover notices.
class NoticeRecorder : public CZelGuiWndImpl<NoticeRecorder> {
public:
    // Records the link index from wParam and the caller's value from lParam, and reports the
    // message handled.
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != kHtmlHoverMessage) return FALSE;
        notices.push_back({static_cast<int>(wParam), lParam});
        result = 1;
        return TRUE;
    }
    std::vector<std::pair<int, LPARAM>> notices;
};

// Exercises the drawer alone, without a control. The value 7 given to SetHoverNotification comes
// back as lParam in every notice.
TEST_F(StaticHtmlTest, TheDrawerSendsHoverChangesToItsNotificationWindow) {
    NoticeRecorder recorder;
    ASSERT_NE(recorder.Create(nullptr, RECT{0, 0, 10, 10}, L"notices", WS_POPUP), nullptr);
    const WindowCloser closer{recorder.m_hWnd};
    CZelHtmlDrawer drawer;
    drawer.SetHoverNotification(recorder.m_hWnd, kHtmlHoverMessage, 7);
    Canvas canvas(kWidth, kHeight);
    drawer.Layout(canvas.Dc(), L"ab <a href=x>link</a> <a msg=m>other</a>", 0);
    const std::vector<ZelHtmlLinkArea>& links = drawer.LastLayout().links;
    ASSERT_EQ(links.size(), 2u);
    // Outside, the first link's top-left corner, one pixel further right in the same link, the
    // second link's corner, then outside again.
    const POINT steps[] = {{0, 0},
                           {links[0].rect.left, links[0].rect.top},
                           {links[0].rect.left + 1, links[0].rect.top},
                           {links[1].rect.left, links[1].rect.top},
                           {0, 0}};
    std::vector<bool> hands;
    for (const POINT& step : steps) hands.push_back(drawer.HoverTest(step));
    // Three notices for five steps: the first outside point follows no hover and the second point
    // in the same link changes nothing, so neither sends one. The msg= link counts as a link like
    // the href one.
    const std::vector<std::pair<int, LPARAM>> expected = {{0, 7}, {1, 7}, {kNoHoveredLink, 7}};
    EXPECT_EQ(recorder.notices, expected);
    // A link's top-left corner already counts as inside: every step on either link asks for the
    // hand cursor.
    EXPECT_EQ(hands, (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(StaticHtmlTest, AClickOnTheLinkOpensItsTarget) {
    ShowDamagedPackageMessage();
    Canvas canvas(kWidth, kHeight);
    PaintInto(canvas);
    const ZelRect link = LinkArea(0);
    // Six pixels above the link's top lies on the first line, outside any link.
    const POINT outside = {link.left, link.top - 6};
    const POINT inside = CentreOf(link);
    ::SendMessageW(Control(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(outside.x, outside.y));
    EXPECT_TRUE(g_opened.empty());
    ::SendMessageW(Control(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    // WM_LBUTTONDOWN alone opens the target; no button-up message is sent.
    EXPECT_EQ(g_opened, std::vector<std::wstring>{L"http://www.example.com"});
}

// A disabled control draws no blue at all and uses the shadow and highlight colours for the
// embossed look; hovering returns 0 and a click records nothing.
TEST_F(StaticHtmlTest, DisabledTextIsEmbossedAndLinksDoNotReact) {
    ShowDamagedPackageMessage();
    ::EnableWindow(Control(), FALSE);
    Canvas canvas(kWidth, kHeight);
    PaintInto(canvas);
    const ZelRect all = {0, 0, kWidth, kHeight};
    EXPECT_EQ(CountColor(canvas, all, kLinkBlue), 0);
    EXPECT_GT(CountColor(canvas, all, ::GetSysColor(COLOR_BTNSHADOW)), 0);
    EXPECT_GT(CountColor(canvas, all, ::GetSysColor(COLOR_BTNHIGHLIGHT)), 0);
    const POINT inside = CentreOf(LinkArea(0));
    EXPECT_EQ(HoverAt(inside), 0);
    ::SendMessageW(Control(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    EXPECT_TRUE(g_opened.empty());
}

// Without SetBackgroundMode the control keeps its filled mode, so both corners, away from the
// single character, stay white.
TEST_F(StaticHtmlTest, FilledBackgroundIsWhite) {
    ::SetWindowTextW(Control(), L"x");
    Canvas canvas(kWidth, kHeight);
    PaintInto(canvas);
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(kWidth - 1, kHeight - 1), RGB(255, 255, 255));
}

// Forty copies of one wide character cannot fit in 280 pixels, so the text must wrap into at least
// two runs.
TEST_F(StaticHtmlTest, ALongChineseLineWrapsAtTheControlWidth) {
    std::wstring line;
    for (int i = 0; i < 40; ++i) line += L'\u91D1';
    ::SetWindowTextW(Control(), line.c_str());
    Canvas canvas(kWidth, kHeight);
    PaintInto(canvas);
    const ZelHtmlDisplayList& layout = m_control->Drawer().LastLayout();
    ASSERT_GE(layout.runs.size(), 2u);
    size_t characters = 0;
    for (const ZelHtmlRun& run : layout.runs) {
        EXPECT_LE(run.rect.right, kWidth - 1) << "inside the wrap width";
        characters += run.text.size();
    }
    // The run texts add up to the 40 characters typed, so wrapping neither drops nor repeats any.
    EXPECT_EQ(characters, line.size());
    EXPECT_GT(layout.runs[1].rect.top, layout.runs[0].rect.top);
    // The second line starts at the text's left edge; run rectangles are relative to the text
    // rectangle.
    EXPECT_EQ(layout.runs[1].rect.left, 0);
}

// The lowest row with ink inside rect, or -1.
int LowestInkRow(const Canvas& canvas, const ZelRect& rect) {
    for (int y = std::min<int>(rect.bottom, kHeight) - 1; y >= std::max(rect.top, 0); --y) {
        for (int x = std::max(rect.left, 0); x < std::min<int>(rect.right, kWidth); ++x) {
            if (canvas.Pixel(x, y) != RGB(255, 255, 255)) return y;
        }
    }
    return -1;
}

// One 30-pixel H run and one H in the default size, laid out side by side on one line.
TEST_F(StaticHtmlTest, RunsOfTwoSizesStandOnOneBaseline) {
    ::SetWindowTextW(Control(), L"<font size=30px>H</font>H");
    Canvas canvas(kWidth, kHeight);
    PaintInto(canvas);
    const ZelHtmlDisplayList& layout = m_control->Drawer().LastLayout();
    ASSERT_EQ(layout.runs.size(), 2u);
    const ZelRect text = m_control->TextRect();
    ZelRect big = layout.runs[0].rect, small = layout.runs[1].rect;
    // Moves both run rectangles from text-relative to client coordinates, as LinkArea does.
    for (ZelRect* rect : {&big, &small}) {
        *rect = {rect->left + text.left, rect->top + text.top, rect->right + text.left, rect->bottom + text.top};
    }
    ASSERT_GT(big.Height(), small.Height());
    const int bigFoot = LowestInkRow(canvas, big);
    ASSERT_GE(bigFoot, 0);
    // H has no descender, so each run's lowest ink row is its baseline row; equal rows mean both
    // runs share one baseline.
    EXPECT_EQ(bigFoot, LowestInkRow(canvas, small)) << "an H has no descender: both stand on the baseline";
    // The larger font also has the larger descent, so its rectangle reaches lower than the small
    // run's.
    EXPECT_LT(small.bottom, big.bottom) << "the small run's descent ends above the big one's";
}

}  // namespace
}  // namespace ZelGui
