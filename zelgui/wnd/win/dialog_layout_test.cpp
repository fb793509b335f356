// Layout decisions without windows: dialog styles and placement, the
// template bytes, and the plan of a control's window.
#include "zelgui/wnd/win/dialog_template.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "zelgui/wnd/win/xml_window.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// Each test reads the root element of the parsed document.
std::unique_ptr<TiXmlDocument> Parse(const std::string& xml) { return ParseXmlText(xml.data(), xml.size()); }

// Style 0 becomes the zero style 0x900A0840. ExStyle 0x40000 (WS_EX_APPWINDOW) makes the dialog a
// popup, and a popup loses WS_VISIBLE (0x10000000), giving 0x800A0840.
TEST(DialogLayout, StylePopupAndPlacement) {
    const struct {
        const char* xml;
        DWORD style;
        bool popup;
        int x, y, width, height;
    } cases[] = {
        {"<MainDlg Style='0' ExStyle='0x00040000' Width='550' Height='400'/>", 0x800A0840, true, 0, 0, 550, 400},
        {"<D/>", 0x50000040, false, 0, 0, 0, 0},
        {"<D Style='0x90000000' Left='10' Top='20'/>", 0x80000040, true, 10, 20, 0, 0},
        {"<D Style='0x50000000' ExStyle='0x40000' Top='-3'/>", 0x40000040, true, 0, -3, 0, 0},
        {"<D Style='0x10C00000' Left='70000' Height='65535'/>", 0x10C00040, false, 4464, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto document = Parse(c.xml);
        // Placement is cut to 16 signed bits: Left 70000 becomes 70000 - 65536 = 4464, and Height
        // 65535 becomes -1.
        const ZelDialogLayout layout = ReadDialogLayout(CZelGuiXmlElement(document->RootElement()));
        EXPECT_EQ(c.style, layout.style);
        EXPECT_EQ(c.popup, layout.popup);
        EXPECT_EQ(c.x, layout.x);
        EXPECT_EQ(c.y, layout.y);
        EXPECT_EQ(c.width, layout.width);
        EXPECT_EQ(c.height, layout.height);
    }
}

// Words follow BuildDialogTemplate's order. ExStyle 0x40000 and Style 0x800A0840 are written low
// word first (0, 4 and 0x0840, 0x800A). x = -5 is written as 0xFFFB. The font fields are 9 pt,
// weight 400 and charset 0x86 in the high byte.
TEST(DialogLayout, TemplateBytes) {
    ZelDialogLayout layout;
    layout.style = 0x800A0840;
    layout.exStyle = 0x40000;
    layout.x = -5;
    layout.width = 550;
    layout.height = 400;
    layout.caption = L"Zor";
    const std::vector<WORD> bytes = BuildDialogTemplate(layout);
    const std::vector<WORD> expected = {1, 0xFFFF, 0, 0, 0, 4, 0x0840, 0x800A, 0, 0xFFFB, 0, 550, 400, 0, 0,
                                        L'Z', L'o', L'r', 0, 9, 400, 0x8600,
                                        L'M', L'S', L' ', L'S', L'h', L'e', L'l', L'l', L' ', L'D', L'l', L'g', 0};
    EXPECT_EQ(expected, bytes);
}

// A 300-character caption is cut to kMaxDialogCaption characters.
TEST(DialogLayout, LongCaptionsAreShortened) {
    const std::string xml = "<D Caption='" + std::string(300, 'c') + "'/>";
    auto document = Parse(xml);
    EXPECT_EQ(std::wstring(kMaxDialogCaption, L'c'), ReadDialogLayout(CZelGuiXmlElement(document->RootElement())).caption);
}

// Without Left and Top, the rectangle falls back to CW_USEDEFAULT with right and bottom 0, even
// when Width and Height are given. Otherwise right and bottom are edges: 1 + 3 = 4 and 2 + 4 = 6.
// A nonzero id override replaces ItemId, and a missing Style gives 0x50000000.
TEST(WindowPlan, ControlsNeedLeftAndTop) {
    const LONG kDefault = static_cast<LONG>(CW_USEDEFAULT);
    const struct {
        const char* xml;
        UINT idOverride;
        RECT rect;
        DWORD style, exStyle;
        UINT id;
    } cases[] = {
        {"<C Width='550' Height='400' ItemId='9'/>", 0, {kDefault, kDefault, 0, 0}, 0x50000000, 0, 9},
        {"<C Left='1' Top='2' Width='3' Height='4' Style='0x50010000' ExStyle='0x20' ItemId='0x20'/>", 0,
         {1, 2, 4, 6}, 0x50010000, 0x20, 0x20},
        {"<C Left='1' Top='2' ItemId='7'/>", 40, {1, 2, 1, 2}, 0x50000000, 0, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto document = Parse(c.xml);
        CZelGuiWnd window;
        const ZelWindowPlan plan = PlanWindowFromXml(window, CZelGuiXmlElement(document->RootElement()), c.idOverride);
        EXPECT_EQ(c.rect.left, plan.rect.left);
        EXPECT_EQ(c.rect.top, plan.rect.top);
        EXPECT_EQ(c.rect.right, plan.rect.right);
        EXPECT_EQ(c.rect.bottom, plan.rect.bottom);
        EXPECT_EQ(c.style, plan.style);
        EXPECT_EQ(c.exStyle, plan.exStyle);
        EXPECT_EQ(c.id, plan.id);
    }
}

}  // namespace
}  // namespace ZelGui
