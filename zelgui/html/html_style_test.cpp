/*
 * Exercises the style layer: ApplyStyleText property by property, unknown input, font weights,
 * text transforms, and CZelHtmlStyleSheet with its built-in rules, the replacements from
 * static_html_styles.h and added rules. Each style text is applied through Applied to a fresh or
 * given state. Tests chain states by passing one result in as the next start.
 */
#include "zelgui/html/html_style.h"

#include <gtest/gtest.h>

#include "zelgui/html/html_style_sheet.h"
#include "zelgui/html/static_html_styles.h"

namespace ZelGui {
namespace {

ZelStyleContext Context() {
    ZelStyleContext context;
    context.device = {96, 7};
    // Returns 0x100 plus the index, so an expected colour shows which index a system colour name
    // resolved to.
    context.systemColors = [](int index) { return static_cast<ZelColor>(0x100 + index); };
    return context;
}

// The state is taken by value, so the caller's start state never changes.
ZelHtmlState Applied(const std::wstring& styleText, ZelHtmlState state = ZelHtmlState()) {
    ApplyStyleText(styleText, Context(), state);
    return state;
}

TEST(HtmlStyleTest, PropertiesChangeTheirPartOfTheState) {
    // Under this device, 10pt comes out at 13 pixels.
    EXPECT_EQ(Applied(L"font-size: 10pt").font.height, 13);
    EXPECT_EQ(Applied(L"font-family:\"Courier\"").font.face, L"Courier");
    EXPECT_EQ(Applied(L"font-family: Arial ").font.face, L"Arial");
    EXPECT_TRUE(Applied(L"font-style:oblique").font.italic);
    // Applying normal over an italic state checks that the table also writes false.
    EXPECT_FALSE(Applied(L"font-style:normal", Applied(L"font-style:italic")).font.italic);
    EXPECT_EQ(Applied(L"text-align:right").horizontalAlign, ZelHorizontalAlign::kRight);
    EXPECT_EQ(Applied(L"text-transform:capitalize").textTransform, ZelTextTransform::kCapitalize);
    // windowtext is expected at index 8 of the system colours.
    EXPECT_EQ(Applied(L"color:windowtext").textColor, 0x108u);
    EXPECT_EQ(Applied(L"vertical-align:vcenter").verticalAlign, ZelVerticalAlign::kCenter);
    EXPECT_TRUE(Applied(L"text-decoration:underline").font.underline);
    EXPECT_TRUE(Applied(L"text-decoration:line-through").font.strikeout);
    // Both decorations are on, so the next lines check that none clears each one.
    const ZelHtmlState decorated = Applied(L"text-decoration:underline; text-decoration:line-through");
    EXPECT_FALSE(Applied(L"text-decoration:none", decorated).font.underline);
    EXPECT_FALSE(Applied(L"text-decoration:none", decorated).font.strikeout);
}

TEST(HtmlStyleTest, BackgroundIsOpaqueUntilTransparent) {
    const ZelHtmlState filled = Applied(L"background-color:#fbedbb");
    EXPECT_TRUE(filled.opaqueBackground);
    EXPECT_EQ(filled.backgroundColor, MakeZelColor(0xFB, 0xED, 0xBB));
    EXPECT_FALSE(Applied(L"background-color:transparent", filled).opaqueBackground);
}

TEST(HtmlStyleTest, UnknownPropertiesAndColoursLeaveTheState) {
    ZelHtmlState start;
    start.textColor = 0x123456;
    // An unknown property name, "Red" and "#abc" as colours, a property the drawer ignores, and
    // pieces without a colon: none of them may touch the colour or the font.
    const ZelHtmlState after = Applied(L"colour:red; color:Red; color:#abc; border-width:thick; ;:;garbage", start);
    EXPECT_EQ(after.textColor, 0x123456u);
    // Font equality comes from applying operator< both ways.
    EXPECT_EQ(after.font, start.font);
}

TEST(HtmlStyleTest, FontWeights) {
    const struct {
        const wchar_t* value;
        int weight;
    } cases[] = {{L"", 400}, {L"normal", 400}, {L"bold", 700}, {L"bolder", 900}, {L"lighter", 100}, {L"600", 600}};
    for (const auto& c : cases) EXPECT_EQ(ParseFontWeight(c.value), c.weight) << c.value;
}

TEST(HtmlStyleTest, TextTransforms) {
    const struct {
        ZelTextTransform transform;
        const wchar_t* expected;
    } cases[] = {
        {ZelTextTransform::kNone, L"hELLO wORLD-x \u5B89"},
        {ZelTextTransform::kUppercase, L"HELLO WORLD-X \u5B89"},
        {ZelTextTransform::kLowercase, L"hello world-x \u5B89"},
        {ZelTextTransform::kCapitalize, L"Hello World-x \u5B89"},
    };
    // The CJK character passes through every transform unchanged, and the hyphen does not start a
    // word for capitalize.
    for (const auto& c : cases) EXPECT_EQ(TransformText(L"hELLO wORLD-x \u5B89", c.transform), c.expected);
}

TEST(HtmlStyleSheetTest, BuiltInRulesResolve) {
    const CZelHtmlStyleSheet sheet;
    const ZelHtmlState body = Applied(sheet.Find(L"body"));
    EXPECT_EQ(body.font.face, L"Verdana");
    EXPECT_EQ(body.font.height, 13);
    EXPECT_EQ(body.textColor, 0u);
    const ZelHtmlState h2 = Applied(sheet.Find(L"h2"));
    EXPECT_EQ(h2.textColor, MakeZelColor(0xFF, 0x99, 0x00));
    EXPECT_EQ(h2.font.weight, 700);
    // 13pt under this device is 17 pixels.
    EXPECT_EQ(h2.font.height, 17);
    EXPECT_EQ(Applied(sheet.Find(L"pre")).font.face, L"Courier");
    // Applied over body, so 65% works from body's height of 13 and gives 8.
    EXPECT_EQ(Applied(sheet.Find(L"h6"), body).font.height, 8);
    EXPECT_EQ(Applied(sheet.Find(L"sup")).verticalAlign, ZelVerticalAlign::kTop);
    EXPECT_TRUE(Applied(sheet.Find(L".cpp-comment")).font.italic);
    // green is expected as MakeZelColor(0, 0x80, 0).
    EXPECT_EQ(Applied(sheet.Find(L".cpp-comment")).textColor, MakeZelColor(0, 0x80, 0));
    EXPECT_EQ(sheet.Find(L"nothing"), L"");
}

TEST(HtmlStyleSheetTest, TheControlsReplacements) {
    CZelHtmlStyleSheet sheet;
    ReplaceLinkStyles(sheet);
    ReplaceBodyStyle(sheet, MakeZelColor(1, 2, 3), {L"SimSun", 700, true});
    // The replaced styles write their colours in 0x form.
    EXPECT_EQ(sheet.Find(L"a:link"), L"color:0xFF0000; text-decoration:none");
    EXPECT_EQ(sheet.Find(L"a:hover"), L"color:0xFF0000; text-decoration:underline");
    EXPECT_EQ(sheet.Find(L"body"),
              L"font-size:10pt; color:0x030201; font-family:SimSun; font-weight:700; font-style:italic");
    EXPECT_EQ(BodyStyleText(0, {L"Tahoma", 400, false}),
              L"font-size:10pt; color:0x000000; font-family:Tahoma; font-weight:400");

    const ZelHtmlState hovered = Applied(sheet.Find(L"a:hover"));
    // 0xFF0000 in the style text is expected to equal MakeZelColor(0, 0, 0xFF).
    EXPECT_EQ(hovered.textColor, MakeZelColor(0, 0, 0xFF));
    EXPECT_TRUE(hovered.font.underline);
    // Applying a:link over the hovered state clears the underline that a:hover set.
    EXPECT_FALSE(Applied(sheet.Find(L"a:link"), hovered).font.underline);
    const ZelHtmlState body = Applied(sheet.Find(L"body"));
    EXPECT_EQ(body.font.face, L"SimSun");
    // The height of 13 comes from the 10pt in the body text.
    EXPECT_EQ(body.font.height, 13);
    EXPECT_EQ(body.textColor, MakeZelColor(1, 2, 3));
    EXPECT_TRUE(body.font.italic);
}

TEST(HtmlStyleSheetTest, RulesAddedLaterReplaceEarlierOnes) {
    CZelHtmlStyleSheet sheet;
    // The middle line has no braces and is skipped; the spaces inside the last line's braces are
    // trimmed.
    sheet.AddRules(L"h1 {color:red}\nno braces here\n.note { font-weight:bold }");
    EXPECT_EQ(sheet.Find(L"h1"), L"color:red");
    EXPECT_EQ(sheet.Find(L".note"), L"font-weight:bold");
    // A skipped line leaves no entry under its text.
    EXPECT_EQ(sheet.Find(L"no braces here"), L"");
}

}  // namespace
}  // namespace ZelGui
