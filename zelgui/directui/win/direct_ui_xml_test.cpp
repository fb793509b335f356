// The windowless elements as the child list makes them: created by class
// name through the control factory, loaded from a layout element, drawn into
// a canvas and judged by pixels.
#include <windows.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "zelgui/directui/win/direct_frame.h"
#include "zelgui/directui/win/direct_image.h"
#include "zelgui/directui/win/direct_line.h"
#include "zelgui/directui/win/direct_rect.h"
#include "zelgui/directui/win/direct_text.h"
#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/xml/attr_notation.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// Loads elements the way a dialog's child list would, from one-element layout documents, with the
// skin's controls registered and the global resources loaded once for the suite.
class DirectUIXmlTest : public testing::Test {
protected:
    // Registration comes first so CreateDirectUI can find the classes. Teardown frees the
    // resources before ending the module, the reverse of setup.
    static void SetUpTestSuite() {
        RegisterSkinControls();
        CZelGuiAppModule::Instance().Init(GetModuleHandleW(nullptr));
        ASSERT_TRUE(CZelGuiGlobalRes::Instance().LoadGlobalResources(GetModuleHandleW(nullptr)));
    }
    static void TearDownTestSuite() {
        CZelGuiGlobalRes::Instance().FreeGlobalResources();
        CZelGuiAppModule::Instance().Term();
    }

    // The element one layout line describes, loaded; none when the class
    // name is not a windowless one.
    static std::unique_ptr<IZelGuiDirectUI> Load(const std::string& xml) {
        const std::unique_ptr<TiXmlDocument> document = ParseXmlText(xml.data(), xml.size());
        // EXPECT rather than ASSERT, because ASSERT returns void and cannot be used in a function
        // that returns a pointer.
        EXPECT_NE(document, nullptr) << xml;
        if (!document) return nullptr;
        CZelGuiXmlWin reader;
        // The document's root element is the layout line; its tag becomes the element's name.
        reader.SetXmlElement(CZelGuiXmlElement(document->RootElement()));
        std::wstring className;
        reader.GetStringAttr(L"ClassName", className);
        // An unknown class name yields null, which Load returns without loading anything.
        std::unique_ptr<IZelGuiDirectUI> element = CreateDirectUI(className);
        if (element) {
            EXPECT_NE(element->LoadFromXml(reader), 0) << xml;
        }
        return element;
    }

    // Size of one full-width character in the global Default font, measured the same way as in
    // TextTest.
    static SIZE FullWidthCharacter() {
        Canvas probe(1, 1);
        SelectObject(probe.Dc(), CZelGuiGlobalRes::Instance().GetFont());
        RECT measured{};
        DrawTextW(probe.Dc(), L"\u91D1", 1, &measured, DT_CALCRECT);
        return {measured.right - measured.left, measured.bottom - measured.top};
    }
};

// Missing attributes count as 0: Width alone gives {0, 0, 10, 0} and Top alone gives {0, 7, 0, 7}.
// A Left near the int32 limit and a Width of 16777216 both end at kFarthestLayoutPixel.
TEST_F(DirectUIXmlTest, ReadsNameAndRectangleWithMissingValuesZero) {
    struct {
        const char* xml;
        const wchar_t* name;
        RECT rect;
    } const cases[] = {
        {R"(<ID_A ClassName="CZelGuiDirectLine" Left="3" Top="4" Width="10" Height="20"/>)", L"ID_A", {3, 4, 13, 24}},
        {R"(<ID_B ClassName="CZelGuiDirectFrame" Width="10"/>)", L"ID_B", {0, 0, 10, 0}},
        {R"(<ID_C ClassName="CZelGuiDirectText" Top="7"/>)", L"ID_C", {0, 7, 0, 7}},
        {R"(<ID_D ClassName="CZelGuiDirectRect" Left="2147483000" Width="2147483000"/>)", L"ID_D",
         {kFarthestLayoutPixel, 0, kFarthestLayoutPixel, 0}},
        {R"(<ID_E ClassName="CZelGuiDirectRect" Left="20" Width="16777216"/>)", L"ID_E",
         {20, 0, kFarthestLayoutPixel, 0}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<IZelGuiDirectUI> loaded = Load(c.xml);
        // The base class holds the name and rectangle whatever class was made, so the cast must
        // succeed in every case.
        const auto* element = dynamic_cast<const CZelGuiDirectUIBase*>(loaded.get());
        ASSERT_NE(element, nullptr) << c.xml;
        EXPECT_EQ(element->Name(), c.name);
        EXPECT_TRUE(EqualRect(&element->Rect(), &c.rect)) << c.xml;
    }
}

// Class names must match exactly: wrong case, a trailing space, a prefix, a control that is not
// windowless, and the empty name all make nothing.
TEST_F(DirectUIXmlTest, ExactClassNamesMakeTheirClassOthersNothing) {
    struct {
        const wchar_t* className;
        const std::type_info* type;
    } const cases[] = {
        {L"CZelGuiDirectText", &typeid(CZelGuiDirectText)},   {L"CZelGuiDirectImage", &typeid(CZelGuiDirectImage)},
        {L"CZelGuiDirectRect", &typeid(CZelGuiDirectRect)},   {L"CZelGuiDirectLine", &typeid(CZelGuiDirectLine)},
        {L"CZelGuiDirectFrame", &typeid(CZelGuiDirectFrame)}, {L"czelguidirectline", nullptr},
        {L"CZelGuiDirectImage ", nullptr},                    {L"CZelGuiDirect", nullptr},
        {L"CZelGuiXmlEdit", nullptr},                         {L"", nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<IZelGuiDirectUI> element = CreateDirectUI(c.className);
        // Wide names are printed through gtest so failure messages stay readable as narrow text.
        const std::string name = testing::PrintToString(std::wstring(c.className));
        if (!c.type) {
            EXPECT_EQ(element, nullptr) << name;
            continue;
        }
        ASSERT_NE(element, nullptr) << name;
        // typeid on the dereferenced pointer gives the dynamic type, so a subclass would not pass.
        EXPECT_TRUE(typeid(*element) == *c.type) << name;
    }
}

struct DrawnCase {
    const char* xml;
    std::vector<Point> ink;
    std::vector<Point> paper;
};

// LineColor 0x003020c0 is kInk.
TEST_F(DirectUIXmlTest, AttributesReachTheDrawing) {
    // PenWidth 3 inks rows 9 to 11. A frame without RoundDirect uses the default direction 2 and
    // sits at the origin, while Round 4 with RoundDirect 1 frames the element's own rectangle. A
    // Rect without Round frames its full rectangle; with Round 1, its side edges move in to x 21
    // and 118.
    const DrawnCase cases[] = {
        {R"(<ID_LINE ClassName="CZelGuiDirectLine" Left="10" Top="10" Width="40" Height="0" LineColor="0x003020c0" PenWidth="3"/>)",
         {{30, 9}, {30, 10}, {30, 11}},
         {{30, 13}, {55, 10}}},
        {R"(<ID_FRAME ClassName="CZelGuiDirectFrame" Left="50" Top="40" Width="100" Height="60" LineColor="0x003020c0"/>)",
         {{0, 30}, {50, 0}},
         {{50, 40}, {50, 70}}},
        {R"(<ID_TOP ClassName="CZelGuiDirectFrame" Left="50" Top="40" Width="100" Height="60" LineColor="0x003020c0" Round="4" RoundDirect="1"/>)",
         {{50, 70}, {100, 40}},
         {{0, 30}, {50, 0}}},
        {R"(<ID_GROUP ClassName="CZelGuiDirectRect" Left="20" Top="30" Width="100" Height="60" LineColor="0x003020c0"/>)",
         {{20, 30}, {119, 89}},
         {{21, 60}, {70, 60}}},
        {R"(<ID_ROUND ClassName="CZelGuiDirectRect" Left="20" Top="30" Width="100" Height="60" LineColor="0x003020c0" Round="1"/>)",
         {{21, 60}, {118, 60}},
         {{20, 60}, {70, 60}}},
    };
    for (const DrawnCase& c : cases) {
        const std::unique_ptr<IZelGuiDirectUI> element = Load(c.xml);
        ASSERT_NE(element, nullptr) << c.xml;
        Canvas canvas(200, 120);
        element->Draw(canvas.Dc());
        ExpectInkAt(canvas, c.ink, kInk, c.xml);
        ExpectPaperAt(canvas, c.paper, c.xml);
    }
}

// With no Height, the line runs along y 5 from x 0 to 60. PenStyle 2 is not solid, so some but not
// all of those 60 pixels take the ink colour.
TEST_F(DirectUIXmlTest, DashedPenStyleLeavesGaps) {
    const std::unique_ptr<IZelGuiDirectUI> element =
        Load(R"(<ID_DASH ClassName="CZelGuiDirectLine" Left="0" Top="5" Width="60" LineColor="0x003020c0" PenStyle="2"/>)");
    Canvas canvas(80, 20);
    element->Draw(canvas.Dc());
    int inkColoured = 0;
    for (int x = 0; x < 60; ++x) inkColoured += canvas.Pixel(x, 5) == kInk;
    EXPECT_GT(inkColoured, 0);
    EXPECT_LT(inkColoured, 60);
}

TEST_F(DirectUIXmlTest, ImageNotListedLeavesTheElementInvisible) {
    // A name with no image, a name that is not a resource, and no Image attribute at all each
    // leave an element that draws nothing, even with copies, size or source offset set.
    for (const char* xml : {R"(<ID_BK ClassName="CZelGuiDirectImage" Image="IDB_UNKNOWN" HorCount="2"/>)",
                            R"(<ID_BK ClassName="CZelGuiDirectImage" Image="IDB_NOT_A_RESOURCE" Width="9" Height="9"/>)",
                            R"(<ID_BK ClassName="CZelGuiDirectImage" Left="0" Top="0" SrcLeft="1" SrcTop="16"/>)"}) {
        const std::unique_ptr<IZelGuiDirectUI> element = Load(xml);
        ASSERT_NE(element, nullptr) << xml;
        Canvas canvas(40, 40);
        element->Draw(canvas.Dc());
        EXPECT_TRUE(canvas.Ink(0, 0, 40, 40).empty()) << xml;
    }
}

struct TextCase {
    const char* flags;
    int lines;
};

// 25 characters in a rectangle that holds 10 and a half, in the Default font.
TEST_F(DirectUIXmlTest, TextWrapsUnlessTextFlagsSaySingleLine) {
    const SIZE character = FullWidthCharacter();
    ASSERT_GT(character.cx, 0);
    std::string utf8;
    // The caption repeats one three-byte UTF-8 sequence 25 times, to match the 25 characters of
    // TextTest.
    for (int i = 0; i < 25; ++i) utf8 += "\xE9\x87\x91";
    // 0x20 and 32 are the same value in hex and decimal, so both give one line; with no flags the
    // text wraps into 3 lines.
    for (const TextCase& c : {TextCase{"", 3}, TextCase{R"( TextFlags="0x20")", 1}, TextCase{R"( TextFlags="32")", 1}}) {
        const std::string xml = R"(<ID_TEXT ClassName="CZelGuiDirectText" Left="10" Top="20" Width=")" +
                                std::to_string(10 * character.cx + character.cx / 2) + R"(" Height="180" Caption=")" +
                                utf8 + R"(" TextColor="0x003020c0")" + c.flags + "/>";
        const std::unique_ptr<IZelGuiDirectUI> element = Load(xml);
        ASSERT_NE(element, nullptr);
        Canvas canvas(16 * character.cx, 200);
        element->Draw(canvas.Dc());
        const int step = character.cy + 4;
        for (int line = 0; line < 3; ++line) {
            const int top = 20 + line * step;
            // Line bands are one character height plus 4 apart, as in TextTest; a band has ink
            // exactly when its line is expected.
            EXPECT_EQ(!canvas.Ink(0, top, 16 * character.cx, top + character.cy).empty(), line < c.lines)
                << c.flags << " line " << line;
        }
    }
}

}  // namespace
}  // namespace ZelGui
