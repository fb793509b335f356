/*
 * Checks CheckXmlNesting against a table of documents whose markup a naive scan would misread, and
 * confirms that each document it passes nests no deeper than kMaxXmlNesting once TinyXML has
 * parsed it. Separate tests check the depth witness itself and that a refusal's offset maps to the
 * right line.
 */
#include "zelgui/xml/xml_nesting.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "zelgui/xml/xml_nesting_witness.h"

namespace {

using ZelGui::XmlNesting;
using ZelGui::XmlParseEncoding;

// Builds levels copies of open, then inner, then as many copies of close; Nested(2) is
// "<a><a></a></a>".
std::string Nested(int levels, const std::string& open = "<a>", const std::string& close = "</a>",
                   const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

std::string Repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

// Drops the offset; only the verdict is compared here.
XmlNesting Check(const std::string& text, XmlParseEncoding encoding) {
    return ZelGui::CheckXmlNesting(text.data(), text.size(), encoding).nesting;
}

struct Case {
    const char* name;
    std::string text;
    XmlParseEncoding encoding;
    XmlNesting nesting;
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// Markup the parser reads otherwise than a plain search for "<" would: each
// hides end tags or start tags from one reading and not from the other.
std::vector<Case> Cases() {
    // 257 levels, one beyond the limit of 256; it is also placed after a zero byte and after text
    // following the root, where the scan must stop before reaching it.
    const std::string deep = Nested(257);
    // An empty element at depth 256 is refused too, since the start tag is rejected before it is
    // known to be empty; in the UTF-8 case the lead byte 0xF0 would swallow "</a" as one
    // character, while the same bytes read as legacy text stay single characters.
    return {
        {"the limit itself", Nested(256), XmlParseEncoding::kUtf8, XmlNesting::kWithinLimit},
        {"one beyond", deep, XmlParseEncoding::kUtf8, XmlNesting::kTooDeep},
        {"an empty element one beyond", Nested(256, "<a>", "</a>", "<e/>"), XmlParseEncoding::kUtf8,
         XmlNesting::kTooDeep},
        {"far beyond", Nested(30000), XmlParseEncoding::kLegacy, XmlNesting::kTooDeep},
        {"wide", "<r>" + Repeated("<c a=\"1\"/><d>t</d>", 20000) + "</r>", XmlParseEncoding::kUtf8,
         XmlNesting::kWithinLimit},
        {"end tags inside quoted values do not close",
         Nested(300, "<a v=\"</a>/>\" w='</a>'>", "</a>"), XmlParseEncoding::kLegacy, XmlNesting::kTooDeep},
        {"end tags inside comments do not close", Nested(300, "<a><!-- </a> -->", "</a>"),
         XmlParseEncoding::kDetect, XmlNesting::kTooDeep},
        {"a comment opened by <!--> runs on", Nested(300, "<a><!--></a>-->", "</a>"), XmlParseEncoding::kUtf8,
         XmlNesting::kTooDeep},
        {"end tags inside CDATA do not close", Nested(300, "<a><![CDATA[</a>]]>", "</a>"),
         XmlParseEncoding::kUtf8, XmlNesting::kTooDeep},
        {"start tags inside comments do not open", "<r>" + Repeated("<!--<a>-->", 400) + "</r>",
         XmlParseEncoding::kUtf8, XmlNesting::kWithinLimit},
        {"empty elements do not open", "<r>" + Repeated("<a/><b x='>'/>", 400) + "</r>", XmlParseEncoding::kUtf8,
         XmlNesting::kWithinLimit},
        {"a UTF-8 lead byte swallowing an end tag", Nested(300, "<a>\xF0</a>", "</a>"), XmlParseEncoding::kUtf8,
         XmlNesting::kUnreadable},
        {"the same bytes read as legacy text", Nested(10, "<a>\xF0", "</a>"), XmlParseEncoding::kLegacy,
         XmlNesting::kWithinLimit},
        {"legacy double-byte text", "<r n=\"\xBC\xBC\xCA\xF5\">\xD4\xA4\xE8\xA4</r>", XmlParseEncoding::kDetect,
         XmlNesting::kWithinLimit},
        {"a declaration switching to UTF-8", "<?xml version=\"1.0\"?>" + Nested(3, "<a>\xF0", "</a>"),
         XmlParseEncoding::kDetect, XmlNesting::kUnreadable},
        {"a declaration naming a legacy encoding",
         "<?xml version='1.0' encoding='gb2312'?>" + Nested(3, "<a>\xF0", "</a>"), XmlParseEncoding::kDetect,
         XmlNesting::kWithinLimit},
        {"a byte-order mark choosing UTF-8", "\xEF\xBB\xBF" + Nested(3, "<a>\xF0", "</a>"),
         XmlParseEncoding::kDetect, XmlNesting::kUnreadable},
        {"a zero byte ends the text", Nested(5) + std::string(1, '\0') + deep, XmlParseEncoding::kUtf8,
         XmlNesting::kWithinLimit},
        {"text after the root ends the parse", "<r/>text" + deep, XmlParseEncoding::kUtf8, XmlNesting::kWithinLimit},
        {"an unclosed element", "<r><a>", XmlParseEncoding::kUtf8, XmlNesting::kUnreadable},
        {"a quote in an unquoted value", "<r a=b\"c>", XmlParseEncoding::kUtf8, XmlNesting::kUnreadable},
        {"the empty text", "", XmlParseEncoding::kUtf8, XmlNesting::kWithinLimit},
    };
}

class XmlNestingTable : public ::testing::TestWithParam<Case> {};

// Every verdict is checked against the parser itself: what the scan lets
// through never nests deeper than the limit once parsed.
TEST_P(XmlNestingTable, AgreesWithTheParser) {
    const Case& c = GetParam();
    // The verdict must match exactly; refused cases are not parsed further.
    EXPECT_EQ(Check(c.text, c.encoding), c.nesting);
    if (c.nesting == XmlNesting::kWithinLimit) {
        // The witness parses the document, so only verdicts within the limit are passed to it.
        EXPECT_LE(ZelGui::ParsedXmlDepth(c.text, c.encoding), ZelGui::kMaxXmlNesting);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlNestingTable, ::testing::ValuesIn(Cases()));

TEST(XmlNesting, TheWitnessCountsElementLevels) {
    // r, b and c make three levels; a sits at level two, and the tags inside the comment are not
    // elements.
    EXPECT_EQ(ZelGui::ParsedXmlDepth("<r><a/><b><c>t</c></b><!-- <x><y> --></r>", XmlParseEncoding::kUtf8), 3);
    EXPECT_EQ(ZelGui::ParsedXmlDepth(Nested(256), XmlParseEncoding::kLegacy), 256);
}

TEST(XmlNesting, ARefusalNamesItsLine) {
    // r and a take two levels and the first 254 nested a reach 256, so the next start tag, on the
    // third line after two newlines, is refused there.
    const std::string text = "<r>\n<a>\n" + Nested(300);
    const ZelGui::XmlNestingCheck check = ZelGui::CheckXmlNesting(text.data(), text.size(), XmlParseEncoding::kUtf8);
    EXPECT_EQ(check.nesting, XmlNesting::kTooDeep);
    EXPECT_EQ(ZelGui::XmlLineAt(text.data(), check.offset), 3);
}

}  // namespace
