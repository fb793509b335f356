// Table strips made by an XML dialog under Wine: the plain callback's
// measuring and one-line centred drawing, colours and font from the layout,
// hit-testing by mouse, selection notifications and a replaced callback.
#include "zelgui/list/win/table_ctrl_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/framework_test.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {
namespace {

// The layout's colour attributes are these values as 0x00BBGGRR; for example, RGB(10, 20, 30) is
// 0x001E140A.
constexpr COLORREF kText = RGB(10, 20, 30);
constexpr COLORREF kBackground = RGB(240, 240, 200);
constexpr COLORREF kMain = RGB(30, 60, 160);
constexpr COLORREF kHotText = RGB(250, 250, 250);

const char kLayout[] =
    "<Dlg Style='0' Caption='Strip' Width='320' Height='100'>"
    "<ID_STRIP ClassName='CZelGuiXmlTableCtrlEx' ItemId='400' Left='0' Top='0' Width='300' Height='30'"
    " TextColor='0x001E140A' BkColor='0x00C8F0F0' MainColor='0x00A03C1E' HotTextColor='0x00FAFAFA'/>"
    "</Dlg>";

const char kLayoutWithItems[] =
    "<Dlg Style='0' Caption='Strip' Width='320' Height='100'>"
    "<ID_STRIP ClassName='CZelGuiXmlTableCtrlEx' Left='0' Top='0' Width='300' Height='30'>"
    "<Item Caption='General'/><Item Caption='Scan'/><Item Caption='Log'/>"
    "</ID_STRIP>"
    "</Dlg>";

class StripDialog : public CZelGuiDlgImpl<StripDialog> {
public:
    BOOL ProcessDialogMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) override {
        if (message != WM_NOTIFY) return FALSE;
        const auto* notify = reinterpret_cast<const ZelTableNotify*>(lParam);
        // Every WM_NOTIFY is consumed, but only selection changes are recorded, as (control ID
        // from wParam, item).
        if (notify->hdr.code == kTableSelectionChanged) selections.push_back({static_cast<UINT>(wParam), notify->item});
        return TRUE;
    }
    struct Selection {
        UINT id;
        int item;
    };
    std::vector<Selection> selections;
};

// Every item measures as wide as its text is long, times ten.
class TenPerCharacter : public IDrawItemCallBack {
public:
    void MeasureItem(HDC, RECT& rect, const std::wstring& text) override {
        // Only the width is set; the height stays the client's. "One", "Three" and "Seven" measure
        // 30, 50 and 50.
        rect.right = rect.left + 10 * static_cast<LONG>(text.size());
    }
    // Records what would be drawn and paints nothing.
    void DrawItem(HDC, RECT&, const std::wstring& text) override { drawn.push_back(text); }
    std::vector<std::wstring> drawn;
};

class TableCtrlTest : public FrameworkTest {
protected:
    static void SetUpTestSuite() {
        FrameworkTest::SetUpTestSuite();
        RegisterSkinControls();
    }
    static CZelGuiTableCtrlEx* MakeStrip(StripDialog& dialog, const char* layout, size_t size) {
        if (!CreateDialogFromText(dialog, layout, size)) return nullptr;
        // The static_cast relies on the layout's ClassName making a CZelGuiTableCtrlEx for
        // ID_STRIP.
        return static_cast<CZelGuiTableCtrlEx*>(dialog.Children().FindControl(L"ID_STRIP"));
    }
    void SetUp() override {
        // sizeof - 1 leaves out the terminating null.
        m_strip = MakeStrip(m_dialog, kLayout, sizeof kLayout - 1);
        ASSERT_NE(nullptr, m_strip);
        // Set before adding items, so every layout measures with ten pixels per character.
        m_strip->SetDrawItemCallBack(&m_tens);
        for (const wchar_t* text : {L"One", L"Three", L"Seven"}) m_strip->AddItem(text);
        m_strip->LayoutItems();
    }
    void TearDown() override {
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
    }

    void ClickAt(int x, int y) { m_strip->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }

    StripDialog m_dialog;
    CZelGuiTableCtrlEx* m_strip = nullptr;
    TenPerCharacter m_tens;
    // Used on its own, outside any window, to test the plain callback's measuring and drawing
    // directly.
    CDrawItemCallBack m_plain;
};

TEST_F(TableCtrlTest, PlainCallbackMeasuresEveryLineAndDrawsOneCentredLine) {
    Canvas canvas(120, 60);
    SelectObject(canvas.Dc(), CZelGuiGlobalRes::Instance().GetFont());
    RECT one{0, 0, 120, 60};
    m_plain.MeasureItem(canvas.Dc(), one, L"Wg");
    RECT two{0, 0, 120, 60};
    m_plain.MeasureItem(canvas.Dc(), two, L"Wg\nWg");
    SIZE extent{};
    GetTextExtentPoint32W(canvas.Dc(), L"Wg", 2, &extent);
    EXPECT_EQ(extent.cx, one.right - one.left);
    EXPECT_EQ(extent.cy, one.bottom - one.top);
    // A two-line text measures twice as tall as one line.
    EXPECT_EQ(2 * extent.cy, two.bottom - two.top) << "measuring breaks at line ends";

    SetTextColor(canvas.Dc(), kInk);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    RECT area{0, 0, 120, 60};
    m_plain.DrawItem(canvas.Dc(), area, L"Wg\nWg");
    const std::vector<Point> ink = canvas.Ink(0, 0, 120, 60);
    ASSERT_FALSE(ink.empty());
    // The bounds start inverted, so the first inked point sets all four.
    int top = 60, bottom = 0, left = 120, right = 0;
    for (const Point& p : ink) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + 1);
        left = std::min(left, p.x);
        right = std::max(right, p.x + 1);
    }
    EXPECT_LE(bottom - top, extent.cy) << "drawn on one line";
    // Within 4 pixels of the 120×60 canvas's centre, (60, 30).
    EXPECT_NEAR(30, (top + bottom) / 2, 4) << "centred vertically";
    EXPECT_NEAR(60, (left + right) / 2, 4) << "centred horizontally";
}

TEST_F(TableCtrlTest, ItemsAreLaidOutFromTheCallbacksMeasures) {
    // Measured widths 30, 50 and 50 become 46, 66 and 66, so the layout adds 16 to each, at the
    // full height of 30.
    const std::vector<ZelRect> expected{{0, 0, 46, 30}, {46, 0, 112, 30}, {112, 0, 178, 30}};
    EXPECT_EQ(expected, m_strip->Items().ItemRects());
}

TEST_F(TableCtrlTest, AClickSelectsTheItemUnderTheMouseAndNotifiesOnlyChanges) {
    const struct {
        int x;
        int selected;
        bool notified;
    } clicks[] = {{50, 1, true}, {60, 1, false}, {10, 0, true}, {250, 0, false}, {177, 2, true}};
    for (const auto& click : clicks) {
        // Cleared per click, so each row checks only its own notifications.
        m_dialog.selections.clear();
        ClickAt(click.x, 15);
        EXPECT_EQ(click.selected, m_strip->Items().Selected()) << click.x;
        ASSERT_EQ(click.notified ? 1u : 0u, m_dialog.selections.size()) << click.x;
        if (!click.notified) continue;
        EXPECT_EQ(400u, m_dialog.selections[0].id);
        EXPECT_EQ(click.selected, m_dialog.selections[0].item);
    }
}

TEST_F(TableCtrlTest, ArrowKeysMoveTheSelectionWithinTheItems) {
    const struct {
        UINT key;
        int selected;
    } keys[] = {{VK_LEFT, 0}, {VK_LEFT, 0}, {VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_RIGHT, 2}};
    for (const auto& key : keys) {
        m_strip->SendMessage(WM_KEYDOWN, key.key, 0);
        EXPECT_EQ(key.selected, m_strip->Items().Selected());
    }
    // The first Left and the two Rights that moved the selection.
    EXPECT_EQ(3u, m_dialog.selections.size());
    EXPECT_EQ(static_cast<LRESULT>(kTableDialogCode), m_strip->SendMessage(WM_GETDLGCODE));
}

TEST_F(TableCtrlTest, LayoutColoursAndTheParentsFontAreUsed) {
    EXPECT_EQ(m_dialog.SendMessage(WM_GETFONT), m_strip->SendMessage(WM_GETFONT));
    // The plain callback is restored so real text is drawn.
    m_strip->SetDrawItemCallBack(nullptr);
    m_strip->SelectItem(1);
    Canvas canvas(300, 30);
    m_strip->DoPaint(canvas.Dc());
    const std::vector<ZelRect>& rects = m_strip->Items().ItemRects();
    EXPECT_EQ(kBackground, canvas.Pixel(rects[0].left + 1, 1));
    EXPECT_EQ(kMain, canvas.Pixel(rects[1].left + 1, 1));
    // x=299 lies past the last item, at 178, and shows the client background.
    EXPECT_EQ(kBackground, canvas.Pixel(299, 1));
    // Counts, among the points Canvas::Ink reports inside r, those of exactly the given colour.
    const auto inks = [&](const ZelRect& r, COLORREF colour) {
        const std::vector<Point> ink = canvas.Ink(r.left, r.top, r.right, r.bottom);
        return std::count_if(ink.begin(), ink.end(), [&](const Point& p) { return canvas.Pixel(p.x, p.y) == colour; });
    };
    EXPECT_GT(inks(rects[0], kText), 0);
    EXPECT_GT(inks(rects[1], kHotText), 0);
    // The hot text colour appears only in the selected item.
    EXPECT_EQ(0, inks(rects[0], kHotText));
}

TEST_F(TableCtrlTest, AReplacedCallbackDrawsEveryItem) {
    Canvas canvas(300, 30);
    m_strip->DoPaint(canvas.Dc());
    EXPECT_EQ((std::vector<std::wstring>{L"One", L"Three", L"Seven"}), m_tens.drawn);
}

TEST_F(TableCtrlTest, ItemChildrenOfTheLayoutBecomeItemsInOrder) {
    StripDialog dialog;
    // A separate dialog, destroyed at the end because TearDown cleans up only m_dialog.
    const CZelGuiTableCtrlEx* strip = MakeStrip(dialog, kLayoutWithItems, sizeof kLayoutWithItems - 1);
    ASSERT_NE(nullptr, strip);
    ASSERT_EQ(3, strip->Items().Count());
    const wchar_t* expected[] = {L"General", L"Scan", L"Log"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(expected[i], strip->Items().Text(i)) << i;
    ::DestroyWindow(dialog.m_hWnd);
}

TEST_F(TableCtrlTest, PrintingTheClientPaintsTheItems) {
    m_strip->SetDrawItemCallBack(nullptr);
    m_strip->SelectItem(1);
    Canvas canvas(300, 30);
    // WM_PRINTCLIENT goes through the same DoPaint path as WM_PAINT.
    m_strip->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    const std::vector<ZelRect>& rects = m_strip->Items().ItemRects();
    EXPECT_EQ(kBackground, canvas.Pixel(rects[0].left + 1, 1));
    EXPECT_EQ(kMain, canvas.Pixel(rects[1].left + 1, 1));
    const std::vector<Point> item = canvas.Ink(rects[2].left, rects[2].top, rects[2].right, rects[2].bottom);
    EXPECT_TRUE(std::any_of(item.begin(), item.end(), [&](const Point& p) { return canvas.Pixel(p.x, p.y) == kText; }))
        << "the item's text";
}

}  // namespace
}  // namespace ZelGui
