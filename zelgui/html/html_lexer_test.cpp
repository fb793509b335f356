/*
 * Checks LexHtml against table-driven cases by rendering its tokens as a compact string, and
 * checks TagRepeatCount on markup that holds a single tag.
 */
#include "zelgui/html/html_lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZelGui {
namespace {

// Tokens written compactly: text as is, tags as [name] or [/name], attributes as name=value.
std::wstring Described(const std::vector<ZelHtmlToken>& tokens) {
    std::wstring described;
    for (const ZelHtmlToken& token : tokens) {
        if (!token.isTag) {
            described += L"'" + token.text + L"'";
            continue;
        }
        described += L"[" + std::wstring(token.tag.closing ? L"/" : L"") + token.tag.name;
        // The map yields attributes sorted by name, so the expected strings list them
        // alphabetically, not in the order they are written.
        for (const auto& attribute : token.tag.attributes)
            described += L" " + attribute.first + L"=" + attribute.second;
        described += L"]";
    }
    return described;
}

struct LexCase {
    const wchar_t* markup;
    const wchar_t* expected;
};

TEST(HtmlLexerTest, TextTagsAndAttributes) {
    // The cases cover case folding, quoted and bare values, self-closing slashes, "<<" escapes,
    // unclosed tags, crossed nesting kept as written, and empty input giving no tokens.
    const LexCase cases[] = {
        {L"plain", L"'plain'"},
        {L"a<b>bold</b>c", L"'a'[b]'bold'[/b]'c'"},
        {L"<B>x</B >", L"[b]'x'[/b]"},
        {L"<a href=\"http://x.cn/a b\">go</a>", L"[a href=http://x.cn/a b]'go'[/a]"},
        {L"<font color='red' size=3 face=Arial>", L"[font color=red face=Arial size=3]"},
        {L"<br/>x<br />", L"[br]'x'[br]"},
        {L"<a href=\"http://x.cn/\"/>", L"[a href=http://x.cn/]"},
        {L"<i><b>n</i></b>", L"[i][b]'n'[/i][/b]"},
        {L"<<b>", L"'<b>'"},
        {L"1 << 2", L"'1 < 2'"},
        {L"a<b", L"'a'[b]"},
        {L"a<", L"'a'[]"},
        {L"<blink>x</blink>", L"[blink]'x'[/blink]"},
        {L"<span class=note>", L"[span class=note]"},
        {L"<font FACE=Arial COLOR=Blue>", L"[font color=Blue face=Arial]"},
        {L"<hr width=50% checked>", L"[hr checked= width=50%]"},
        {L"", L""},
    };
    // Streaming the markup into the failure message names the failing case.
    for (const LexCase& c : cases) EXPECT_EQ(Described(LexHtml(c.markup)), c.expected) << c.markup;
}

TEST(HtmlLexerTest, RepeatCountsOfBreaksAndTabs) {
    // The last case runs past the cap of 1000.
    const LexCase cases[] = {{L"<br>", L"1"},  {L"<br 3>", L"3"}, {L"<br=2>", L"2"},          {L"<t:4>", L"4"},
                             {L"<br/>", L"1"}, {L"<br x>", L"1"}, {L"<br 99999999>", L"1000"}};
    for (const LexCase& c : cases) {
        const std::vector<ZelHtmlToken> tokens = LexHtml(c.markup);
        // ASSERT stops the case before tokens[0] is read if the markup did not lex to exactly one
        // tag.
        ASSERT_EQ(tokens.size(), 1u) << c.markup;
        EXPECT_EQ(std::to_wstring(TagRepeatCount(tokens[0].tag)), c.expected) << c.markup;
    }
}

}  // namespace
}  // namespace ZelGui
