// The layout check over a table of broken layouts: one expected line each,
// and nothing for the layouts the skin ships.
#include "tools/zorview/layout_check.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <iterator>

#include "zelgui/xml/xml_text.h"

namespace zorview {
namespace {

// A skin that knows two classes, one image and one font.
LayoutVocabulary TestVocabulary() {
    // The four functions are in LayoutVocabulary order: control classes, windowless classes,
    // images, fonts. Each knows one name.
    return {[](const std::wstring& name) { return name == L"CZelGuiXmlStatic"; },
            [](const std::wstring& name) { return name == L"CZelGuiDirectImage"; },
            [](const std::wstring& name) { return name == L"IDB_KNOWN"; },
            [](const std::wstring& name) { return name == L"Bold"; }};
}

std::vector<std::string> Problems(const std::string& xml) {
    // A document that fails to parse fails the test and yields no lines.
    const auto document = ZelGui::ParseXmlText(xml.data(), xml.size());
    EXPECT_NE(nullptr, document) << xml;
    if (!document) return {};
    std::vector<std::string> lines;
    for (const LayoutProblem& problem : CheckLayout(*document->RootElement(), TestVocabulary())) {
        // Each problem is formatted as "line: text", so the expected lines pin both the row and
        // the wording.
        lines.push_back(std::to_string(problem.line) + ": " + problem.text);
    }
    return lines;
}

TEST(LayoutCheckTest, EachBrokenLayoutGetsItsLine) {
    const struct {
        const char* what;
        std::string body;  // children of a popup root on line 1
        std::vector<std::string> lines;
    } cases[] = {
        {"a sound layout", "\n<A ClassName='CZelGuiXmlStatic' Left='1' Top='2' Width='3' Height='4' Font='Bold'/>", {}},
        {"unknown class", "\n<A ClassName='CZelGuiXmlNothing'/>", {"2: A: unknown ClassName \"CZelGuiXmlNothing\""}},
        {"no class", "\n<A Left='1' Top='1'/>", {"2: A has no ClassName: nothing is made of it"}},
        {"missing image",
         "\n<A ClassName='CZelGuiDirectImage' Image='IDB_GONE'/>",
         {"2: A: Image \"IDB_GONE\" is not in the global Images"}},
        {"missing image of an option",
         "\n<A ClassName='CZelGuiXmlStatic'>\n<Option Icon='IDB_GONE'/></A>",
         {"3: A/Option: Icon \"IDB_GONE\" is not in the global Images"}},
        {"missing font",
         "\n<A ClassName='CZelGuiXmlStatic' Font='Fat'/>",
         {"2: A: Font \"Fat\" is not in the global Fonts"}},
        {"parent defined later",
         "\n<A ClassName='CZelGuiXmlStatic' Parent='B'/>\n<B ClassName='CZelGuiXmlStatic'/>",
         {"2: A: Parent \"B\" names no earlier control; the dialog becomes its parent"}},
        {"parent is a windowless element",
         "\n<I ClassName='CZelGuiDirectImage'/>\n<A ClassName='CZelGuiXmlStatic' Parent='I'/>",
         {"3: A: Parent \"I\" names no earlier control; the dialog becomes its parent"}},
        {"negative width",
         "\n<A ClassName='CZelGuiXmlStatic' Left='0' Top='0' Width='-5'/>",
         {"2: A: Width -5 is out of range (0 to 16777216)"}},
        {"huge count",
         "\n<A ClassName='CZelGuiDirectImage' HorCount='2147483647'/>",
         {"2: A: HorCount 2147483647 is out of range (-1 to 16777216)"}},
        {"not a number",
         "\n<A ClassName='CZelGuiXmlStatic' Left='12px' Top='0'/>",
         {"2: A: Left \"12px\" is not a whole number"}},
        {"left without top",
         "\n<A ClassName='CZelGuiXmlStatic' Left='3' Width='5'/>",
         {"2: A: Left and Top go together; with one alone the control takes the default place"}},
    };
    for (const auto& c : cases) {
        // Style='0' keeps the root from being reported, so only the body's problems appear.
        const std::string xml = "<Dlg Style='0' Width='300' Height='200'>" + c.body + "</Dlg>";
        EXPECT_EQ(c.lines, Problems(xml)) << c.what;
    }
}

TEST(LayoutCheckTest, TheRootMustMakeAWindowOfItsOwn) {
    const struct {
        const char* root;
        std::vector<std::string> lines;
    } cases[] = {
        {"<Dlg Width='300'/>",
         {"1: the root has no Style, so it is a child window, and a child window needs a parent: "
          "write Style=\"0\" for a popup window"}},
        {"<Dlg Style='0x50000000'/>",
         {"1: the root's Style 0x50000000 makes a child window, and a child window needs a parent: "
          "write Style=\"0\" for a popup window"}},
        {"<Dlg Style='0x90C80000'/>", {}},
        {"<Dlg Style='0' Width='40000' Alpha='300'/>",
         {"1: the root: Width 40000 is out of range (0 to 32767)",
          "1: the root: Alpha 300 is out of range (0 to 255)"}},
        {"<Dlg Style='0'><CaptionBar BKImage='IDB_GONE'/></Dlg>",
         {"1: CaptionBar: BKImage \"IDB_GONE\" is not in the global Images"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lines, Problems(c.root)) << c.root;
}

}  // namespace
}  // namespace zorview
