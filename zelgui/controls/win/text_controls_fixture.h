// The dialog the text, link and check box tests share: one of every control
// of the group, made from layout XML through the control factory, over a grey
// background, recording the commands its children send. Test-only.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "zelgui/directui/win/test_canvas.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/skin_controls.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/framework_test.h"
#include "zelgui/xml/win/global_res.h"

namespace ZelGui {

// This matches the dialog's BkColor 0x00808080, the grey that transparent controls copy from their
// parent.
constexpr COLORREF kDialogGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kRed = RGB(200, 0, 0);  // IDB_RED, 30 x 20

// The labels cover the default, a red label with the hand cursor, a blue-framed label (PaintStyle
// 1) and a bare label (PaintStyle 0). The pictures cover a whole image, three repeated columns
// (HorCount 3) and an image name that is not found.
const char kTextControlsLayout[] =
    "<Dlg Style='0' Caption='Texts' Width='400' Height='300' BkColor='0x00808080'>"
    "<ID_LABEL ClassName='CZelGuiXmlStaticEx' Left='10' Top='10' Width='120' Height='20' Caption='Ready'/>"
    "<ID_RED_LABEL ClassName='CZelGuiXmlStaticEx' Left='10' Top='40' Width='120' Height='20' Caption='Ready'"
    " TextColor='0x000000FF' Cursor='Hand'/>"
    "<ID_FRAMED_LABEL ClassName='CZelGuiXmlStaticEx' Left='10' Top='70' Width='40' Height='12' PaintStyle='1'"
    " LineColor='0x00FF0000'/>"
    "<ID_BARE_LABEL ClassName='CZelGuiXmlStaticEx' Left='60' Top='70' Width='40' Height='12' PaintStyle='0'/>"
    "<ID_LINK ClassName='CZelGuiXmlHyperlink' ItemId='1001' Left='150' Top='10' Width='120' Height='20'"
    " Caption='Read me'/>"
    "<ID_TIP_LINK ClassName='CZelGuiXmlHyperlink' ItemId='1002' Left='150' Top='40' Width='120' Height='20'"
    " Caption='Change' ToolTipText='Pick another folder' TextColor='0x000000FF'/>"
    "<ID_EMPTY_LINK ClassName='CZelGuiXmlHyperlink' ItemId='1003' Left='150' Top='70' Width='120' Height='20'/>"
    "<ID_COLOR_BUTTON ClassName='CZelGuiXmlColorButton' ItemId='1010' Left='10' Top='100' Width='60' Height='24'"
    " Caption='OK' TextColor='0x000000FF' BkColor='0x00FF0000' HotColor='0x0000FF00' FocusColor='0x00FFFF00'/>"
    "<ID_CHECK_EX ClassName='CZelGuiXmlCheckBoxEx' ItemId='1020' Left='10' Top='130' Width='120' Height='20'"
    " Caption='Drawn'/>"
    "<ID_CHECK ClassName='CZelGuiXmlCheckBox' ItemId='1021' Left='10' Top='160' Width='120' Height='12'"
    " Style='0x50010000' Caption='Agree'/>"
    "<ID_RADIO_A ClassName='CZelGuiXmlRadioBox' ItemId='1030' Left='150' Top='130' Width='80' Height='12'"
    " Style='0x50020000' Caption='A'/>"
    "<ID_RADIO_B ClassName='CZelGuiXmlRadioBox' ItemId='1031' Left='150' Top='145' Width='80' Height='12'"
    " Style='0x50000000' Caption='B'/>"
    "<ID_RADIO_C ClassName='CZelGuiXmlRadioBox' ItemId='1032' Left='150' Top='160' Width='80' Height='12'"
    " Style='0x50020000' Caption='C'/>"
    "<ID_PICTURE ClassName='CZelGuiXmlPicture' Left='10' Top='200' Width='40' Height='24' Image='IDB_RED'/>"
    "<ID_STRIP ClassName='CZelGuiXmlPicture' Left='60' Top='200' Width='40' Height='24' Image='IDB_RED'"
    " HorCount='3'/>"
    "<ID_NO_PICTURE ClassName='CZelGuiXmlPicture' Left='110' Top='200' Width='40' Height='24' Image='IDB_NONE'/>"
    "<ID_PROGRESS ClassName='CZelGuiXmlProgress' ItemId='1040' Left='10' Top='240' Width='200' Height='16'/>"
    "</Dlg>";

// Records the commands its children send.
class TextControlsDialog : public CZelGuiDlgImpl<TextControlsDialog> {
public:
    // Every WM_COMMAND is recorded, with its whole wParam, so tests can check both the item id and
    // the notification code.
    BOOL ProcessDialogMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) override {
        if (message == WM_COMMAND) commands.push_back({wParam, lParam});
        return FALSE;
    }
    struct Command {
        WPARAM wParam;
        LPARAM window;
    };
    std::vector<Command> commands;
};

class TextControlsTest : public FrameworkTest {
protected:
    static void SetUpTestSuite() {
        // The common-control window classes are set up before the framework and skin controls, so
        // they exist before any dialog is made.
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        FrameworkTest::SetUpTestSuite();
        RegisterSkinControls();
    }
    void SetUp() override {
        // The length excludes the NUL. The dialog is then shown and activated before every test.
        ASSERT_TRUE(CreateDialogFromText(m_dialog, kTextControlsLayout, sizeof kTextControlsLayout - 1));
        ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
        ::SetActiveWindow(m_dialog.m_hWnd);
    }
    void TearDown() override {
        if (::IsWindow(m_dialog.m_hWnd)) ::DestroyWindow(m_dialog.m_hWnd);
    }

    // This finds a child by its element name and casts it to the control type the caller asks for.
    template <class T>
    T& Control(const wchar_t* name) {
        return *dynamic_cast<T*>(m_dialog.Children().FindControl(name));
    }
    HWND Window(const wchar_t* name) { return m_dialog.Children().FindControl(name)->m_hWnd; }

    TextControlsDialog m_dialog;
};

inline LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// The box starts empty, so the first ink pixel sets all four sides. The count records how many ink
// pixels were found.
struct InkBox {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    size_t count = 0;
    bool inColor = false;  // some ink pixel is exactly the colour looked for
};

// This scans the half-open area [0, width) x [0, height). For example, a single ink pixel at (4,
// 9) gives left 4, right 5, top 9, bottom 10 and a count of 1. inColor needs one exact match, so
// blended edge pixels alone do not set it.
inline InkBox InkOf(const Canvas& canvas, int width, int height, COLORREF color) {
    InkBox box;
    for (const Point& p : canvas.Ink(0, 0, width, height)) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
        ++box.count;
        box.inColor = box.inColor || canvas.Pixel(p.x, p.y) == color;
    }
    return box;
}

}  // namespace ZelGui
