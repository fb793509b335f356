/*
 * Parses small elements and reads them back. Full elements return every value, bare ones return
 * the struct defaults, and an unparsable colour keeps its default.
 */
#include "zelgui/controls/text_control_attrs.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <vector>

#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// Passed as the caller's default text colour; the bare and unparsable label cases expect it back
// unchanged.
constexpr ZelDword kSystemText = 0x00112233;

// The reader keeps its own handle to the element, so the document may go.
CZelGuiXmlWin ReaderOf(const std::string& element) {
    const auto document = ParseXmlText(element.data(), element.size());
    CZelGuiXmlElement copy;
    copy.AssignCopy(CZelGuiXmlElement(document->RootElement()));
    CZelGuiXmlWin reader;
    reader.SetXmlElement(copy);
    return reader;
}

TEST(TextControlAttrs, LabelReadsEveryAttributeAndKeepsDefaultsOtherwise) {
    CZelGuiXmlWin full = ReaderOf(
        "<L Font='Big' PaintStyle='5' TextFlags='0x25' TextColor='0x00ABCDEF' LineColor='0x00010203' Cursor='hand'/>");
    const ZelStaticExAttrs read = ReadStaticExAttrs(full, kSystemText);
    EXPECT_EQ(L"Big", read.font);
    EXPECT_EQ(5, read.paintStyle);
    EXPECT_EQ(0x25u, read.textFlags);
    EXPECT_EQ(0x00ABCDEFu, read.textColor);
    EXPECT_EQ(0x00010203u, read.lineColor);
    EXPECT_TRUE(read.handCursor);

    CZelGuiXmlWin bare = ReaderOf("<L/>");
    const ZelStaticExAttrs defaults = ReadStaticExAttrs(bare, kSystemText);
    EXPECT_EQ(L"", defaults.font);
    // 8 is kLabelTransparent and 0x24 is kLabelDefaultTextFlags, the struct's own initialisers.
    EXPECT_EQ(8, defaults.paintStyle);
    EXPECT_EQ(0x24u, defaults.textFlags);
    EXPECT_EQ(kSystemText, defaults.textColor);
    EXPECT_EQ(0u, defaults.lineColor);
    EXPECT_FALSE(defaults.handCursor);

    CZelGuiXmlWin unparsed = ReaderOf("<L TextColor='blue'/>");
    // 'blue' does not parse as a colour, so the caller's default survives.
    EXPECT_EQ(kSystemText, ReadStaticExAttrs(unparsed, kSystemText).textColor);
}

TEST(TextControlAttrs, OnlyTheWordHandInAnyCaseSelectsTheHandCursor) {
    const struct {
        const char* value;
        bool hand;
    } cases[] = {{"hand", true}, {"Hand", true}, {"HAND", true}, {"hands", false}, {"arrow", false}, {"", false}};
    for (const auto& c : cases) {
        CZelGuiXmlWin reader = ReaderOf(std::string("<L Cursor='") + c.value + "'/>");
        EXPECT_EQ(c.hand, ReadStaticExAttrs(reader, kSystemText).handCursor) << c.value;
    }
}

TEST(TextControlAttrs, LinkColourButtonAndPicture) {
    CZelGuiXmlWin bareLink = ReaderOf("<H/>");
    const ZelHyperLinkAttrs link = ReadHyperLinkAttrs(bareLink);
    EXPECT_EQ(0x00FA9219u, link.linkColor);
    EXPECT_EQ(L"", link.toolTip);
    CZelGuiXmlWin fullLink = ReaderOf("<H TextColor='0x00000080' ToolTipText='go there'/>");
    EXPECT_EQ(0x00000080u, ReadHyperLinkAttrs(fullLink).linkColor);
    // Reading the same reader a second time gives the same tooltip, so reading does not consume
    // attributes.
    EXPECT_EQ(L"go there", ReadHyperLinkAttrs(fullLink).toolTip);

    CZelGuiXmlWin bareButton = ReaderOf("<B/>");
    const ZelColorButtonAttrs button = ReadColorButtonAttrs(bareButton);
    // Text colour has no named default and starts at 0. The other three come from the
    // kColorButtonDefault constants.
    EXPECT_EQ(0u, button.textColor);
    EXPECT_EQ(0x00808080u, button.frameColor);
    EXPECT_EQ(0x004080FFu, button.hotColor);
    EXPECT_EQ(0x00C0C0C0u, button.focusColor);
    CZelGuiXmlWin fullButton = ReaderOf("<B TextColor='0x1' BkColor='0x2' HotColor='0x3' FocusColor='0x4'/>");
    const ZelColorButtonAttrs set = ReadColorButtonAttrs(fullButton);
    EXPECT_EQ((std::vector<ZelDword>{1, 2, 3, 4}),
              (std::vector<ZelDword>{set.textColor, set.frameColor, set.hotColor, set.focusColor}));

    CZelGuiXmlWin picture = ReaderOf("<P Image='IDB_X' HorCount='7'/>");
    EXPECT_EQ(L"IDB_X", ReadPictureAttrs(picture).image);
    EXPECT_EQ(7, ReadPictureAttrs(picture).horCount);
    CZelGuiXmlWin barePicture = ReaderOf("<P/>");
    // A missing HorCount stays 0, which PictureStrips takes as one whole-image copy.
    EXPECT_EQ(0, ReadPictureAttrs(barePicture).horCount);
}

}  // namespace
}  // namespace ZelGui
