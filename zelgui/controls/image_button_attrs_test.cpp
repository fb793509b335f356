/*
 * Parses small element strings and checks the shade cut-off, the all-or-nothing state images and
 * the defaults.
 */
#include "zelgui/controls/image_button_attrs.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// Parses the text, wraps the root element in a CZelGuiXmlWin reader, and runs ReadImageButtonAttrs
// on it.
ZelImageButtonAttrs Read(const std::string& element) {
    const auto document = ParseXmlText(element.data(), element.size());
    CZelGuiXmlWin reader;
    reader.SetXmlElement(CZelGuiXmlElement(document->RootElement()));
    return ReadImageButtonAttrs(reader);
}

// The tail of an element that sets every non-Type attribute and closes it, appended after a Type
// attribute.
const char kEverything[] =
    " Auto='1' Tooltip='tip' TextColor='0x00123456' Icon='IDB_I' Normal='IDB_N' Down='IDB_D' Over='IDB_O'/>";

TEST(ImageButtonAttrs, ShadeIsExactAndReadsNothingElse) {
    const ZelImageButtonAttrs shade = Read(std::string("<B Type='Shade'") + kEverything);
    EXPECT_TRUE(shade.shade);
    // The tail sets Auto to 1, so 0 here shows it was not read.
    EXPECT_EQ(0, shade.autoSpring);
    EXPECT_EQ(L"", shade.tooltip);
    EXPECT_FALSE(shade.hasStateImages);

    // Lower case, upper case, a trailing space and an empty value all miss the exact match, so
    // each reads the full tail.
    for (const char* type : {"shade", "SHADE", "Shade ", ""}) {
        const ZelImageButtonAttrs image = Read(std::string("<B Type='") + type + "'" + kEverything);
        EXPECT_FALSE(image.shade) << type;
        EXPECT_EQ(1, image.autoSpring);
        EXPECT_EQ(L"tip", image.tooltip);
        EXPECT_EQ(0x00123456u, image.textColor);
        EXPECT_EQ(L"IDB_I", image.icon);
        EXPECT_TRUE(image.hasStateImages);
        EXPECT_EQ(L"IDB_N", image.normal);
        EXPECT_EQ(L"IDB_D", image.down);
        EXPECT_EQ(L"IDB_O", image.over);
    }
}

TEST(ImageButtonAttrs, StateImagesOnlyAllThreeTogether) {
    const char* partial[] = {
        "<B Down='D' Over='O'/>", "<B Normal='N' Over='O'/>", "<B Normal='N' Down='D'/>",
        "<B Normal='' Down='D' Over='O'/>", "<B Normal='N' Down='D' Over=''/>",
    };
    for (const char* element : partial) {
        const ZelImageButtonAttrs attrs = Read(element);
        EXPECT_FALSE(attrs.hasStateImages) << element;
        // The concatenation checks that all three names are empty at once.
        EXPECT_EQ(L"", attrs.normal + attrs.down + attrs.over) << element;
    }
}

TEST(ImageButtonAttrs, AbsentAttributesGiveTheDefaults) {
    // With no Type the button is not a shade; the unparsable colour leaves the black default.
    const ZelImageButtonAttrs attrs = Read("<B TextColor='not a colour'/>");
    EXPECT_FALSE(attrs.shade);
    EXPECT_EQ(0, attrs.autoSpring) << "latching is the default";
    EXPECT_EQ(0u, attrs.textColor) << "black";
    EXPECT_EQ(L"", attrs.icon);
}

}  // namespace
}  // namespace ZelGui
