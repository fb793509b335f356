#include "zelgui/html/html_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zelgui/html/static_html_styles.h"

namespace ZelGui {
namespace {

// Characters below U+2E80 measure 8 pixels wide, others (Chinese) 16; a
// line is the font's height plus 3, its baseline three quarters down. The
// built-in body (10pt at 96 pixels per inch = 13 pixels) therefore measures
// 16 high with its baseline at 12; a 36-pixel font 39 high, baseline at 29.
TextExtent FakeMeasure(const ZelHtmlFont& font, const std::wstring& text) {
    int width = 0;
    for (wchar_t c : text) width += c < 0x2E80 ? 8 : 16;
    return {width, font.height + 3, (font.height + 3) * 3 / 4};
}

// Layout goes through the public entry point with a 96-pixels-per-inch device. hoveredLink picks
// which link is drawn with the hover style.
ZelHtmlDisplayList Layout(const std::wstring& markup, int wrapWidth, int hoveredLink = kNoLink) {
    CZelHtmlStyleSheet sheet;
    ReplaceLinkStyles(sheet);
    ZelHtmlLayoutOptions options;
    options.wrapWidth = wrapWidth;
    options.hoveredLink = hoveredLink;
    // xHeight is left at 0 because the layout fills it from the current font's measured "x".
    options.style.device = {96, 0};
    options.measure = FakeMeasure;
    return LayoutHtml(markup, sheet, options);
}

// Runs written as "text@left,top" in drawing order.
std::vector<std::wstring> Placed(const ZelHtmlDisplayList& list) {
    std::vector<std::wstring> placed;
    for (const ZelHtmlRun& run : list.runs) {
        placed.push_back(run.text + L"@" + std::to_wstring(run.rect.left) + L"," + std::to_wstring(run.rect.top));
    }
    return placed;
}

struct PlacementCase {
    const char* name;
    const wchar_t* markup;
    int wrapWidth;
    std::vector<std::wstring> expected;
};

// Worked widths: at 100 pixels, "hello world " is 12 characters (96 pixels) and "again" no longer
// fits. Three Chinese characters are 48 of 50 pixels. "ab" is 16 pixels, so centred in 100 it
// starts at 42 and right-aligned at 84. The tab cases put stops every 32 pixels. Beside a 36-pixel
// font (a 39-high line, baseline at 29), a body run whose baseline is 12 sits at 17, and aligned
// to the bottom at 39 - 16 = 23.
TEST(HtmlLayoutTest, LinesAndWordWrap) {
    const PlacementCase cases[] = {
        {"CR LF breaks the line", L"one\r\ntwo", 0, {L"one@0,0", L"two@0,21"}},
        {"a lone CR is removed", L"one\rtwo", 0, {L"onetwo@0,0"}},
        {"br tag", L"one<br>two", 0, {L"one@0,0", L"two@0,21"}},
        {"br with a count", L"one<br 2>two", 0, {L"one@0,0", L"two@0,37"}},
        {"an empty line adds the gap alone", L"a\n\nb", 0, {L"a@0,0", L"b@0,26"}},
        {"no wrap width, no wrapping", L"hello world again", 0, {L"hello world again@0,0"}},
        {"English breaks after a space", L"hello world again", 100, {L"hello world @0,0", L"again@0,21"}},
        {"Chinese breaks character by character",
         L"\u5B89\u88C5\u5305\u5DF2\u635F\u574F\u8BF7\u91CD\u65B0\u4E0B",
         50,
         {L"\u5B89\u88C5\u5305@0,0", L"\u5DF2\u635F\u574F@0,21", L"\u8BF7\u91CD\u65B0@0,42", L"\u4E0B@0,63"}},
        {"a word longer than the line is cut",
         L"abcdefghijklmnop",
         40,
         {L"abcde@0,0", L"fghij@0,21", L"klmno@0,42", L"p@0,63"}},
        {"a run that cannot break moves to the next line",
         L"<b>ab</b>cdefghij",
         40,
         {L"ab@0,0", L"cdefg@0,21", L"hij@0,42"}},
        {"the break character stays on the first line", L"one,two", 40, {L"one,@0,0", L"two@0,21"}},
        {"tabs", L"a\tb<t 2>c", 0, {L"a@0,0", L"b@32,0", L"c@96,0"}},
        {"centred and right-aligned lines", L"<center>ab</center><br><right>cd", 100, {L"ab@42,0", L"cd@84,21"}},
        {"runs of two sizes share a baseline, not a bottom edge",
         L"<font size=36px>B</font>s<top>t",
         0,
         {L"B@0,0", L"s@8,17", L"t@16,0"}},
        {"bottom alignment is the bottom edge", L"<font size=36px>B</font><bottom>s", 0, {L"B@0,0", L"s@8,23"}},
        {"a small run first: the line grows above it",
         L"s<font size=36px>B</font>",
         0,
         {L"s@0,17", L"B@8,0"}},
        {"both less-than spellings show one", L"&lt;a<<b", 0, {L"<a<b@0,0"}},
        {"unknown tags are passed over", L"x<blink>y</blink>z", 0, {L"x@0,0", L"y@8,0", L"z@16,0"}},
    };
    for (const PlacementCase& c : cases) EXPECT_EQ(Placed(Layout(c.markup, c.wrapWidth)), c.expected) << c.name;
}

// The checks allow extents up to 2^24 + 2^16 + 1. Each case ends with an "x" that must still be
// placed at nonnegative coordinates.
TEST(HtmlLayoutTest, AbsurdSizesAndCountsStayWithinScreenScale) {
    std::wstring breaks;
    // 3000 tags of 1000 breaks each, three million line breaks in all.
    for (int i = 0; i < 3000; ++i) breaks += L"<br 1000>";
    const struct {
        const char* name;
        std::wstring markup;
    } cases[] = {
        {"a rule at the 32-bit limits", L"<hr width=2147483647 size=2147483647>x"},
        {"a tab count after a far pen", L"<hr width=2147483647><t 1000><t 1000>x"},
        {"thousands of thousandfold breaks", breaks + L"<hr size=2147483647>x"},
    };
    for (const auto& c : cases) {
        const ZelHtmlDisplayList list = Layout(c.markup, 0);
        ASSERT_FALSE(list.runs.empty()) << c.name;
        EXPECT_GE(list.runs.back().rect.left, 0) << c.name;
        EXPECT_GE(list.runs.back().rect.top, 0) << c.name;
        EXPECT_LE(list.width, (1 << 24) + (1 << 16) + 1) << c.name;
        EXPECT_LE(list.height, (1 << 24) + (1 << 16) + 1) << c.name;
    }
}

// "ab" is 16 pixels wide, giving a width of 17. The second line spans 21 to 37, giving a height of
// 38. Empty markup must give a zero extent even with a wrap width.
TEST(HtmlLayoutTest, ExtentIsOnePixelBeyondTheItems) {
    const ZelHtmlDisplayList list = Layout(L"ab<br>c", 0);
    EXPECT_EQ(list.width, 17);
    EXPECT_EQ(list.height, 38);
    const ZelHtmlDisplayList empty = Layout(L"", 100);
    EXPECT_TRUE(empty.runs.empty());
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

// The eleven runs in order are B, n, I, m, U, S, F, G, C, H and K. The expected colours for the
// class and h2 runs come from the styles the layout's sheet supplies.
TEST(HtmlLayoutTest, TagsChangeTheStateAndClosingRestoresIt) {
    const ZelHtmlDisplayList list = Layout(
        L"<b>B</b>n<i><b>I</i>m<u>U</u><s>S</s><font color=red size=5 face=Arial>F</font>"
        L"<font style=\"color:#00ff00; font-weight:bold\">G</font><span class=cpp-comment>C</span>"
        L"<h2>H</h2><font bkgnd=yellow>K</font>",
        0);
    ASSERT_EQ(list.runs.size(), 11u);
    const auto& r = list.runs;
    EXPECT_EQ(r[0].font.weight, 800);
    EXPECT_EQ(r[1].font.weight, 400);
    EXPECT_TRUE(r[2].font.italic);
    EXPECT_EQ(r[2].font.weight, 800);
    EXPECT_FALSE(r[3].font.italic) << "closing i also ends the b opened inside it";
    EXPECT_EQ(r[3].font.weight, 400);
    EXPECT_TRUE(r[4].font.underline);
    EXPECT_TRUE(r[5].font.strikeout);
    EXPECT_EQ(r[6].color, MakeZelColor(0xFF, 0, 0));
    EXPECT_EQ(r[6].font.height, 18);
    EXPECT_EQ(r[6].font.face, L"Arial");
    EXPECT_EQ(r[7].color, MakeZelColor(0, 0xFF, 0));
    EXPECT_EQ(r[7].font.weight, 700);
    EXPECT_EQ(r[8].color, MakeZelColor(0, 0x80, 0));
    EXPECT_TRUE(r[8].font.italic);
    EXPECT_EQ(r[9].color, MakeZelColor(0xFF, 0x99, 0));
    EXPECT_TRUE(r[10].opaqueBackground);
    EXPECT_EQ(r[10].background, MakeZelColor(0xFF, 0xFF, 0));
    for (const ZelHtmlRun& run : r) EXPECT_EQ(run.linkIndex, kNoLink);
}

// 255 <i> tags plus <u> fill exactly the 256 saved entries, so the underline applies. One more <i>
// pushes <u> past the limit and it is passed over. In the hostile case only 256 of the <b> tags
// are saved, and each </i> searches those entries without finding a match.
TEST(HtmlLayoutTest, TagsOpenedBeyondTheNestingLimitArePassedOver) {
    std::wstring italics;
    for (int i = 0; i < 255; ++i) italics += L"<i>";
    const ZelHtmlDisplayList within = Layout(italics + L"<u>x", 0);
    ASSERT_EQ(within.runs.size(), 1u);
    EXPECT_TRUE(within.runs[0].font.underline);
    const ZelHtmlDisplayList beyond = Layout(italics + L"<i><u>x", 0);
    ASSERT_EQ(beyond.runs.size(), 1u);
    EXPECT_FALSE(beyond.runs[0].font.underline);

    std::wstring hostile;
    for (int i = 0; i < 100000; ++i) hostile += L"<b>";
    for (int i = 0; i < 100000; ++i) hostile += L"</i>";
    EXPECT_EQ(Layout(hostile + L"y", 0).runs.size(), 1u);
}

// The weight goes 400, then 800, then 900, and stays at 900 on the third tag.
TEST(HtmlLayoutTest, BoldNeverPassesTheBoldestWeight) {
    const ZelHtmlDisplayList list = Layout(L"<b><b><b>x", 0);
    ASSERT_EQ(list.runs.size(), 1u);
    EXPECT_EQ(list.runs[0].font.weight, 900);
}

// "see " fills 32 of 120 pixels; the link's "the " ends the first line and
// "product site" starts the second.
TEST(HtmlLayoutTest, ALinkThatWrapsHasAnAreaOnEachLine) {
    const std::wstring markup = L"see <a href=\"http://x.cn\">the product site</a> now";
    const ZelHtmlDisplayList list = Layout(markup, 120);
    ASSERT_EQ(list.links.size(), 2u);
    for (const ZelHtmlLinkArea& area : list.links) {
        EXPECT_EQ(area.index, 0);
        EXPECT_EQ(area.kind, ZelLinkKind::kHref);
        EXPECT_EQ(area.target, L"http://x.cn");
    }
    EXPECT_EQ(list.links[0].rect, (ZelRect{32, 0, 64, 16}));
    EXPECT_EQ(list.links[1].rect, (ZelRect{0, 21, 96, 37}));
    for (const ZelHtmlRun& run : list.runs) {
        const bool inLink = run.linkIndex == 0;
        EXPECT_EQ(run.color, inLink ? MakeZelColor(0, 0, 0xFF) : 0u) << run.text;
        EXPECT_FALSE(run.font.underline) << run.text;
    }
    for (const ZelHtmlRun& run : Layout(markup, 120, 0).runs) {
        EXPECT_EQ(run.font.underline, run.linkIndex == 0) << "hovered: " << run.text;
    }
}

// "a", "bc" and "d" take 4 characters from 8 to 40 and make a single area, even though bold splits
// them into separate runs. The next link, "e", gets its own area from 40 to 48.
TEST(HtmlLayoutTest, PiecesOfOneLinkOnOneLineMakeOneArea) {
    const ZelHtmlDisplayList list = Layout(L"x<a href=t>a<b>bc</b>d</a><a href=u>e</a>", 0);
    ASSERT_EQ(list.links.size(), 2u);
    EXPECT_EQ(list.links[0].rect, (ZelRect{8, 0, 40, 16}));
    EXPECT_EQ(list.links[1].rect, (ZelRect{40, 0, 48, 16}));
    EXPECT_EQ(list.runs[2].color, MakeZelColor(0, 0, 0xFF)) << "bold inside the link keeps its colour";
}

// Indexes follow opening order. The third link has neither href nor msg, and its target comes out
// empty.
TEST(HtmlLayoutTest, LinksAreNumberedInOrderWithTheirKinds) {
    const ZelHtmlDisplayList list = Layout(L"<a href=one>1</a> <a msg=hello>2</a> <a>3</a>", 0);
    ASSERT_EQ(list.links.size(), 3u);
    EXPECT_EQ(list.links[0].target, L"one");
    EXPECT_EQ(list.links[1].kind, ZelLinkKind::kMessage);
    EXPECT_EQ(list.links[1].target, L"hello");
    EXPECT_EQ(list.links[2].target, L"");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.links[i].index, i);
}

// "a" fills the line from 0 to 16, and the rule starts the next line at 21. Its width is 50% of
// 100 and its height is 3, so it spans 21 to 24. "b" starts after the rule at 29.
TEST(HtmlLayoutTest, RulesHaveALineOfTheirOwn) {
    const ZelHtmlDisplayList list = Layout(L"a<hr width=50% size=3 color=red>b", 100);
    ASSERT_EQ(list.rules.size(), 1u);
    EXPECT_EQ(list.rules[0].rect, (ZelRect{0, 21, 50, 24}));
    EXPECT_EQ(list.rules[0].color, MakeZelColor(0xFF, 0, 0));
    EXPECT_EQ(Placed(list), (std::vector<std::wstring>{L"a@0,0", L"b@0,29"}));
}

}  // namespace
}  // namespace ZelGui
