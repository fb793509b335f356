// The attribute readers over a real element: number, style-word, colour and
// rectangle notations, and outputs left untouched when an attribute is absent.
#include "zelgui/xml/attr_notation.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "zelgui/xml/xml_object.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// A distinctive value that no case expects from parsing, so an output still holding it was not
// written.
constexpr ZelDword kUntouched = 0xDEADBEEF;

// A reader bound to <E Value="text"/> (or <E/> when text is null); keeps the document alive.
struct BoundReader {
    explicit BoundReader(const char* text) {
        // The text goes into the XML unescaped, so entities such as &amp; are decoded by the
        // parser.
        const std::string xml = text ? std::string("<E Value=\"") + text + "\"/>" : "<E/>";
        document = ParseXmlText(xml.data(), xml.size());
        reader.SetXmlElement(CZelGuiXmlElement(document->RootElement()));
    }
    std::unique_ptr<TiXmlDocument> document;
    // Declared after document, so the reader is destroyed before the document it was bound into.
    CZelGuiXmlWin reader;
};

struct NumberCase {
    const char* text;
    // The getters' expected return: 1 whenever the attribute exists, even when its text is
    // unreadable.
    int present;
    int32_t asInt;
    ZelDword asDword;
};

TEST(AttrReaders, IntAndDwordNotations) {
    // Each text is read both as an int and as a dword. The int reading is decimal only, so "0x10"
    // gives 0. The dword reading is a style word, so "-12" keeps its low 32 bits, 0xFFFFFFF4.
    const NumberCase cases[] = {
        {"252", 1, 252, 252},
        {"  -12", 1, -12, 0xFFFFFFF4},
        {"+7px", 1, 7, 7},
        {"0x10", 1, 0, 16},
        {"0X10", 1, 0, 16},
        {"16", 1, 16, 16},
        {"x", 1, 0, 0},
        {"", 1, 0, 0},
        {"0x", 1, 0, 0},
        {"0x50a00904", 1, 0, 0x50A00904},
        {"0xffffffffff", 1, 0, 0xFFFFFFFF},
        {"4294967295", 1, 2147483647, 0xFFFFFFFF},
        {"-1", 1, -1, 0xFFFFFFFF},
        {"-99999999999", 1, INT32_MIN, static_cast<ZelDword>(static_cast<uint64_t>(-99999999999LL) & 0xFFFFFFFF)},
        {nullptr, 0, static_cast<int32_t>(kUntouched), kUntouched},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        BoundReader bound(c.text);
        int32_t asInt = static_cast<int32_t>(kUntouched);
        ZelDword asDword = kUntouched;
        EXPECT_EQ(c.present, bound.reader.GetIntAttr(L"Value", asInt));
        EXPECT_EQ(c.present, bound.reader.GetDwordAttr(L"Value", asDword));
        EXPECT_EQ(c.asInt, asInt);
        EXPECT_EQ(c.asDword, asDword);
    }
}

TEST(AttrReaders, ColourNotation) {
    // Unreadable colours still return 1 but keep the previous value, so the return reports
    // presence, not a successful scan.
    const struct {
        const char* text;
        int present;
        ZelDword colour;
    } cases[] = {
        {"0x00c06e0c", 1, 0x00C06E0C},
        {"", 1, 0},
        {"  0x  00ffffff  ", 1, 0x00FFFFFF},
        {"0X00c06e0c", 1, kUntouched},
        {"12345", 1, kUntouched},
        {"0xzz", 1, kUntouched},
        {nullptr, 0, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        BoundReader bound(c.text);
        ZelDword colour = kUntouched;
        EXPECT_EQ(c.present, GetColorAttr(bound.reader, L"Value", colour));
        EXPECT_EQ(c.colour, colour);
    }
}

TEST(AttrReaders, RectangleNeedsLeftAndTop) {
    // Distinct negative edges reveal any partial write.
    const ZelRect untouched{-1, -2, -3, -4};
    // Right is Left plus Width and bottom is Top plus Height, each clamped to
    // kFarthestLayoutPixel. For example, 16777000 + 1000 exceeds 2^24 and is clamped, while
    // -16777216 + 16777216 gives 0. A missing Width or Height gives a zero extent; a missing Left
    // or Top returns 0 and writes nothing.
    const struct {
        const char* xml;
        int present;
        ZelRect rect;
    } cases[] = {
        {"<E Left='10' Top='20' Width='30' Height='40'/>", 1, {10, 20, 40, 60}},
        {"<E Left='10' Top='20'/>", 1, {10, 20, 10, 20}},
        {"<E Left='-5' Top='7' Height='3'/>", 1, {-5, 7, -5, 10}},
        {"<E Left='2147483647' Top='-2147483648' Width='2147483647' Height='-5'/>", 1,
         {kFarthestLayoutPixel, -kFarthestLayoutPixel, kFarthestLayoutPixel, -kFarthestLayoutPixel}},
        {"<E Left='16777000' Top='-16777000' Width='1000' Height='-1000'/>", 1,
         {16777000, -16777000, kFarthestLayoutPixel, -kFarthestLayoutPixel}},
        {"<E Left='-16777216' Top='16777216' Width='16777216' Height='-16777216'/>", 1,
         {-kFarthestLayoutPixel, kFarthestLayoutPixel, 0, 0}},
        {"<E Top='20' Width='550' Height='400'/>", 0, untouched},
        {"<E Left='10' Width='550' Height='400'/>", 0, untouched},
        {"<E/>", 0, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const std::string xml = c.xml;
        // Each case parses its own document, which lives until the end of the iteration.
        auto document = ParseXmlText(xml.data(), xml.size());
        CZelGuiXmlWin reader;
        reader.SetXmlElement(CZelGuiXmlElement(document->RootElement()));
        ZelRect rect = untouched;
        EXPECT_EQ(c.present, GetRectAttr(reader, rect));
        EXPECT_EQ(c.rect.left, rect.left);
        EXPECT_EQ(c.rect.top, rect.top);
        EXPECT_EQ(c.rect.right, rect.right);
        EXPECT_EQ(c.rect.bottom, rect.bottom);
    }
}

TEST(AttrReaders, StringsAreConvertedFromUtf8) {
    // The UTF-8 bytes must arrive as the two UTF-16 units expected below, with &amp; decoded to
    // '&'.
    BoundReader bound("\xE5\xAE\x8B\xE4\xBD\x93 &amp; more");
    std::wstring text = L"untouched";
    EXPECT_EQ(1, bound.reader.GetStringAttr(L"Value", text));
    EXPECT_EQ(L"\u5B8B\u4F53 & more", text);
    // Attribute names match case-sensitively: "value" is not found, so the call returns 0 and
    // leaves text as it was.
    EXPECT_EQ(0, bound.reader.GetStringAttr(L"value", text));
    EXPECT_EQ(L"\u5B8B\u4F53 & more", text);
}

}  // namespace
}  // namespace ZelGui
