// The group's controls made by an XML dialog under Wine: every class name
// gives its control, and the progress bar is the system's own.
#include "zelgui/controls/win/text_controls_fixture.h"

#include <string>
#include <typeinfo>

#include "zelgui/controls/win/check_box.h"
#include "zelgui/controls/win/checkbox_button.h"
#include "zelgui/controls/win/color_button.h"
#include "zelgui/controls/win/hyperlink.h"
#include "zelgui/controls/win/static_ex.h"
#include "zelgui/controls/win/static_picture.h"

namespace ZelGui {
namespace {

// Returns the registered window class name of the window; a name longer than 63 characters is cut
// to fit the 64-character buffer, and a failed call leaves the zeroed buffer, so the result is
// empty.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Window classes, where other programs may look a control up by one.
TEST_F(TextControlsTest, EveryClassNameGivesItsControl) {
    // Each row gives the dialog name to look up, the XML class name the control must record, the
    // exact C++ class expected, and the Win32 window class; a null window class skips that check
    // for the row.
    const struct {
        const wchar_t* name;
        const wchar_t* className;
        const std::type_info& type;
        const wchar_t* windowClass;
    } cases[] = {
        {L"ID_LABEL", L"CZelGuiXmlStaticEx", typeid(CZelGuiStaticEx), L"ZelGuiStaticEx"},
        {L"ID_LINK", L"CZelGuiXmlHyperlink", typeid(CZelGuiHyperLink), L"CZelGuiHyperLink"},
        {L"ID_COLOR_BUTTON", L"CZelGuiXmlColorButton", typeid(CZelGuiColorButton), L"ZelGuiColorButton"},
        {L"ID_CHECK_EX", L"CZelGuiXmlCheckBoxEx", typeid(CZelGuiCheckboxButton), nullptr},
        {L"ID_PICTURE", L"CZelGuiXmlPicture", typeid(CZelGuiStaticPicture), nullptr},
        {L"ID_CHECK", L"CZelGuiXmlCheckBox", typeid(CZelGuiCheckbox), L"Button"},
        {L"ID_RADIO_A", L"CZelGuiXmlRadioBox", typeid(CZelGuiRadioBox), L"Button"},
    };
    for (const auto& c : cases) {
        CZelGuiWnd* control = m_dialog.Children().FindControl(c.name);
        // ASSERT rather than EXPECT, because the lines below dereference the control, and a
        // missing one would crash the whole test run.
        ASSERT_NE(nullptr, control) << testing::PrintToString(c.name);
        EXPECT_TRUE(control->IsWindow()) << testing::PrintToString(c.name);
        EXPECT_EQ(c.className, control->m_xmlClassName);
        // Compares the class of the object found with the exact class in the row, so a control
        // made as some other class in the hierarchy fails here.
        EXPECT_EQ(c.type, typeid(*control)) << testing::PrintToString(c.name);
        if (c.windowClass) {
            EXPECT_EQ(c.windowClass, ClassOf(control->m_hWnd)) << testing::PrintToString(c.name);
        }
    }
}

TEST_F(TextControlsTest, SystemButtonsGetTheirAutomaticStyleAndTheDialogsFont) {
    const LRESULT dialogFont = ::SendMessageW(m_dialog.m_hWnd, WM_GETFONT, 0, 0);
    // A window using the system font answers WM_GETFONT with 0; requiring a real font keeps the
    // per-button comparison from passing just because both sides are 0.
    ASSERT_NE(0, dialogFont);
    const struct {
        const wchar_t* name;
        DWORD type;
        bool systemClass;  // the drawn box is a superclass of it
    } cases[] = {{L"ID_CHECK", BS_AUTOCHECKBOX, true},
                 {L"ID_RADIO_A", BS_AUTORADIOBUTTON, true},
                 {L"ID_CHECK_EX", BS_AUTOCHECKBOX, false}};
    for (const auto& c : cases) {
        HWND button = Window(c.name);
        // ID_CHECK and ID_RADIO_A must be the system Button class, while ID_CHECK_EX must not be,
        // yet it still carries the automatic checkbox style.
        EXPECT_EQ(c.systemClass, ClassOf(button) == L"Button") << testing::PrintToString(c.name);
        // BS_TYPEMASK keeps only the low bits that hold the button type, so alignment or other
        // style flags do not affect the comparison.
        EXPECT_EQ(c.type, static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE)) & BS_TYPEMASK);
        EXPECT_EQ(dialogFont, ::SendMessageW(button, WM_GETFONT, 0, 0)) << testing::PrintToString(c.name);
    }
}

TEST_F(TextControlsTest, ProgressBarIsTheSystemControlAndSteps) {
    HWND progress = Window(L"ID_PROGRESS");
    EXPECT_EQ(L"msctls_progress32", ClassOf(progress));
    EXPECT_EQ(1040, GetDlgCtrlID(progress));
    ::SendMessageW(progress, PBM_SETRANGE, 0, MAKELPARAM(0, 3));
    ::SendMessageW(progress, PBM_SETSTEP, 1, 0);
    // PBM_STEPIT answers the position before the step: with a range of 0..3 and step 1, the calls
    // return 0, 1 and 2 and leave the position at 1, 2 and 3.
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(step - 1, ::SendMessageW(progress, PBM_STEPIT, 0, 0)) << "answers the previous position";
        EXPECT_EQ(step, ::SendMessageW(progress, PBM_GETPOS, 0, 0));
    }
    // With wParam FALSE, PBM_GETRANGE returns the high limit, which is the 3 set above.
    EXPECT_EQ(3, ::SendMessageW(progress, PBM_GETRANGE, FALSE, 0));
}

}  // namespace
}  // namespace ZelGui
