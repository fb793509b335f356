/*
 * Checks every table entity, references that must stay as written, and the rewriting of line ends
 * and tabs.
 */
#include "zelgui/html/markup_preprocess.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

struct RewriteCase {
    const wchar_t* markup;
    const wchar_t* expected;
};

TEST(MarkupPreprocessTest, NamedEntitiesBecomeTheirCharacters) {
    // "&&amp;" shows that a bare ampersand is copied and the one after it still starts an entity.
    const RewriteCase cases[] = {
        {L"a&amp;b", L"a&b"},    {L"&bull;", L"\u2022"},       {L"&copy;2026", L"\u00A92026"},
        {L"&euro;", L"\u20AC"},  {L"x&gt;y", L"x>y"},          {L"&iquest;", L"\u00BF"},
        {L"&lt;b>", L"<<b>"},    {L"a&nbsp;b", L"a b"},        {L"&para;", L"\u00B6"},
        {L"&pound;", L"\u00A3"}, {L"&quot;q&quot;", L"\"q\""}, {L"&reg;", L"\u00AE"},
        {L"&trade;", L"\u2122"}, {L"&amp;lt;", L"&lt;"},       {L"&&amp;", L"&&"},
    };
    for (const RewriteCase& c : cases) EXPECT_EQ(ReplaceEntities(c.markup), c.expected) << c.markup;
}

// Only the named entities of the table are understood; the rest stays as written.
TEST(MarkupPreprocessTest, NumericAndUnknownReferencesStayAsWritten) {
    // Matching is case-sensitive and needs the semicolon, so "&AMP;" and "&amp" stay unchanged.
    const RewriteCase cases[] = {
        {L"&#65;", L"&#65;"}, {L"&#x41;", L"&#x41;"}, {L"&hellip;", L"&hellip;"},
        {L"&AMP;", L"&AMP;"}, {L"&amp", L"&amp"},     {L"& lt;", L"& lt;"},
    };
    for (const RewriteCase& c : cases) EXPECT_EQ(ReplaceEntities(c.markup), c.expected) << c.markup;
}

TEST(MarkupPreprocessTest, LineEndsAndTabsBecomeTags) {
    // A CR is dropped rather than turned into a break, so "one\rtwo" joins the two words.
    const RewriteCase cases[] = {
        {L"one\r\ntwo", L"one<br>two"}, {L"one\rtwo", L"onetwo"}, {L"a\tb", L"a<t>b"},
        {L"\n\n", L"<br><br>"},         {L"&amp;\r\n", L"&<br>"}, {L"", L""},
    };
    for (const RewriteCase& c : cases) EXPECT_EQ(PreprocessMarkup(c.markup), c.expected) << c.markup;
}

}  // namespace
}  // namespace ZelGui
