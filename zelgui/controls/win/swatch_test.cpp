// The swatch under Wine: made by the control factory from its layout
// element, it fills its client with BkColor, or with the button face.
#include "zelgui/controls/win/swatch.h"

#include <gtest/gtest.h>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/framework_test.h"

namespace ZelGui {
namespace {

// 0x000000C8 as a COLORREF is RGB(200, 0, 0), since the low byte is red. ID_PLAIN has no BkColor,
// so it must show the button face.
const char kSwatchLayout[] =
    "<Dlg Style='0' Caption='Swatches' Width='100' Height='60'>"
    "<ID_RED ClassName='CZelGuiXmlSwatch' Left='10' Top='10' Width='20' Height='10' BkColor='0x000000C8'/>"
    "<ID_PLAIN ClassName='CZelGuiXmlSwatch' Left='40' Top='10' Width='20' Height='10'/>"
    "</Dlg>";

// This dialog needs nothing beyond the base implementation.
class SwatchDialog : public CZelGuiDlgImpl<SwatchDialog> {};

class SwatchTest : public FrameworkTest {
protected:
    static void SetUpTestSuite() {
        FrameworkTest::SetUpTestSuite();
        RegisterSkinControls();
    }
    void TearDown() override {
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
    }

    SwatchDialog m_dialog;
};

TEST_F(SwatchTest, FillsItsClientWithItsColour) {
    // The dialog is built inside the test because this fixture has no SetUp. The length excludes
    // the NUL.
    ASSERT_TRUE(CreateDialogFromText(m_dialog, kSwatchLayout, sizeof kSwatchLayout - 1));
    const struct {
        const wchar_t* name;
        COLORREF color;
    } cases[] = {{L"ID_RED", RGB(200, 0, 0)}, {L"ID_PLAIN", ::GetSysColor(COLOR_BTNFACE)}};
    for (const auto& c : cases) {
        // dynamic_cast gives null if the factory made another class, which the assertion reports.
        auto* swatch = dynamic_cast<CZelGuiSwatch*>(m_dialog.Children().FindControl(c.name));
        ASSERT_NE(nullptr, swatch) << "the layout's ClassName makes a swatch";
        Canvas canvas(30, 20);
        swatch->DoPaint(canvas.Dc());
        EXPECT_EQ(c.color, canvas.Pixel(0, 0));
        // (19, 9) is the last client pixel of the 20 x 10 swatch, while (20, 10) lies just outside
        // it on the 30 x 20 canvas.
        EXPECT_EQ(c.color, canvas.Pixel(19, 9));
        EXPECT_EQ(kPaper, canvas.Pixel(20, 10)) << "nothing beyond its client";
    }
}

}  // namespace
}  // namespace ZelGui
