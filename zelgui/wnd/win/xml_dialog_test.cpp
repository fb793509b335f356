// XML dialogs under Wine: children from the layout (factory, Parent, a later
// duplicate tag, switched-off and unknown entries, windowless elements),
// background and painting, reflected notifications, message filters in a
// modal loop, window binding, and the hidden window ending the loop.
#include "zelgui/wnd/win/dlg_impl.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <utility>

#include "zelgui/wnd/win/message_filter.h"
#include "zelgui/wnd/win/reflect.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// One layout covers each case ChildrenFromTheLayout checks. ID_INNER names ID_GROUP as its Parent,
// and ID_EARLY names ID_LATER, which comes after it. ID_DUP appears twice, with item IDs 201 and
// 202. ID_OFF has a leading minus, ID_NOCLASS has no ClassName and ID_UNKNOWN has an unregistered
// one. The last two are windowless TestDirectUI elements, one of them refused. BkColor is read as
// a COLORREF, so 0x00112233 is red 0x33, green 0x22 and blue 0x11.
const char kLayout[] =
    "<Dlg Style='0' ExStyle='0x40000' Caption='Test' Width='300' Height='200' BkColor='0x00112233'>"
    "<ID_GROUP ClassName='CZelGuiXmlGroupBox' Left='5' Top='5' Width='200' Height='100' Style='0x50000007'/>"
    "<ID_INNER ClassName='CZelGuiXmlStatic' Parent='ID_GROUP' Left='1' Top='2' Width='3' Height='4' Caption='in'/>"
    "<ID_EARLY ClassName='CZelGuiXmlStatic' Parent='ID_LATER' Left='0' Top='0' Width='3' Height='4'/>"
    "<ID_LATER ClassName='CZelGuiXmlButton' Left='0' Top='0' Width='30' Height='20' ItemId='100'/>"
    "<ID_DUP ClassName='CZelGuiXmlEdit' ItemId='201' Left='0' Top='0' Width='3' Height='4'/>"
    "<ID_DUP ClassName='CZelGuiXmlEdit' ItemId='202' Left='0' Top='0' Width='3' Height='4'/>"
    "<-ID_OFF ClassName='CZelGuiXmlEdit' ItemId='300' Left='0' Top='0'/>"
    "<ID_NOCLASS ItemId='301' Left='0' Top='0'/>"
    "<ID_UNKNOWN ClassName='CZelGuiXmlNothing' ItemId='302' Left='0' Top='0'/>"
    "<ID_PROGRESS ClassName='CZelGuiXmlProgress' ItemId='303' Left='0' Top='150' Width='100' Height='10'/>"
    "<ID_RICH ClassName='CZelGuiXmlRichEdit' ItemId='304' Left='0' Top='160' Width='100' Height='20'/>"
    "<ID_BK ClassName='TestDirectUI'/>"
    "<ID_REFUSED ClassName='TestDirectUI' Refuse='1'/>"
    "</Dlg>";

// Counts Draw calls across all TestDirectUI objects and is reset before each measurement.
int g_drawCount = 0;

class TestDirectUI : public IZelGuiDirectUI {
public:
    // Returns 0 to refuse the element whenever GetStringAttr finds a Refuse attribute, whatever
    // its value.
    int LoadFromXml(CZelGuiXmlWin& reader) override {
        std::wstring refuse;
        return reader.GetStringAttr(L"Refuse", refuse) ? 0 : 1;
    }
    void Draw(HDC) override { ++g_drawCount; }
};

class TestDialog : public CZelGuiDlgImpl<TestDialog> {
public:
    // True only when the children already exist at this call and WM_INITDIALOG has not yet reached
    // the dialog.
    void InitControls() override { childrenAtInit = Children().FindControl(L"ID_LATER") != nullptr && !sawInitDialog; }
    BOOL ProcessDialogMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message == WM_INITDIALOG) sawInitDialog = true;
        // Only Cancel is handled, by ending the dialog; every other message returns FALSE.
        if (message != WM_COMMAND || LOWORD(wParam) != IDCANCEL) return FALSE;
        ::EndDialog(hWnd, IDCANCEL);
        result = 0;
        return TRUE;
    }
    void OnFinalMessage(HWND) override { finalMessage = true; }

    bool childrenAtInit = false;
    bool sawInitDialog = false;
    bool finalMessage = false;
};

// Records what reaches a subclassed child and answers reflected messages.
class ReflectRecorder : public CZelGuiWndImpl<ReflectRecorder> {
public:
    static constexpr LRESULT kAnswer = 0x5A;
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result) override {
        // Records only messages in the reflected range, from the offset up to the offset plus
        // WM_USER. The fixed answer lets a test see that the child's result comes back through the
        // dialog.
        if (message < kReflectedMessageOffset || message >= kReflectedMessageOffset + WM_USER) return FALSE;
        reflected.push_back(message);
        result = kAnswer;
        return TRUE;
    }
    std::vector<UINT> reflected;
};

class XmlDialogTest : public testing::Test {
protected:
    // Registers the common control classes and the TestDirectUI creator once for the whole suite.
    // The layout's progress bar needs the first, and its windowless elements need the second.
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        RegisterDirectUICreator(L"TestDirectUI", [] { return std::unique_ptr<IZelGuiDirectUI>(new TestDirectUI); });
    }
    void SetUp() override {
        m_document = ParseXmlText(kLayout, sizeof kLayout - 1);
        ASSERT_NE(nullptr, m_document);
        m_window = m_dialog.Create(CZelGuiXmlElement(m_document->RootElement()), nullptr);
        m_document.reset();  // the dialog keeps its own copy
        ASSERT_NE(nullptr, m_window);
    }
    void TearDown() override {
        // A test may already have destroyed the dialog.
        if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    }
    // Looks a control up by its layout tag, giving null when the dialog made no window for it.
    HWND Control(const wchar_t* name) {
        CZelGuiWnd* control = m_dialog.Children().FindControl(name);
        return control ? control->m_hWnd : nullptr;
    }

    std::unique_ptr<TiXmlDocument> m_document;
    TestDialog m_dialog;
    HWND m_window = nullptr;
};

TEST_F(XmlDialogTest, ChildrenFromTheLayout) {
    EXPECT_EQ(m_window, m_dialog.m_hWnd);
    EXPECT_TRUE(m_dialog.childrenAtInit) << "children exist before WM_INITDIALOG";
    EXPECT_TRUE(m_dialog.sawInitDialog);
    EXPECT_FALSE(::IsWindowVisible(m_window)) << "a popup dialog is shown by its owner";
    RECT frame;
    ::GetWindowRect(m_window, &frame);
    EXPECT_EQ(300, frame.right - frame.left);
    EXPECT_EQ(200, frame.bottom - frame.top);

    EXPECT_EQ(Control(L"ID_GROUP"), ::GetParent(Control(L"ID_INNER")));
    EXPECT_EQ(m_window, ::GetParent(Control(L"ID_EARLY"))) << "Parent names a later control";
    // Of two duplicate tags, the name finds the later one.
    EXPECT_EQ(202, ::GetDlgCtrlID(Control(L"ID_DUP")));
    EXPECT_NE(nullptr, ::GetDlgItem(m_window, 201)) << "the earlier duplicate's window lives on";
    for (int absent : {300, 301, 302}) EXPECT_EQ(nullptr, ::GetDlgItem(m_window, absent)) << absent;
    EXPECT_EQ(nullptr, m_dialog.Children().FindControl(L"ID_OFF"));
    // Tag lookup is case-sensitive.
    EXPECT_EQ(nullptr, m_dialog.Children().FindControl(L"id_later"));

    for (const auto& [name, expected] : {std::pair{L"ID_PROGRESS", PROGRESS_CLASSW}, {L"ID_RICH", L"RichEdit20W"}}) {
        wchar_t windowClass[32] = {};
        ::GetClassNameW(Control(name), windowClass, 32);
        EXPECT_STREQ(expected, windowClass) << testing::PrintToString(std::wstring(name));
    }
    EXPECT_EQ(L"CZelGuiXmlButton", m_dialog.Children().FindControl(L"ID_LATER")->m_xmlClassName);
    EXPECT_EQ(::SendMessageW(m_window, WM_GETFONT, 0, 0), ::SendMessageW(Control(L"ID_LATER"), WM_GETFONT, 0, 0));
    EXPECT_EQ(1u, m_dialog.Children().DirectUICount()) << "a refused windowless element is left out";
}

TEST_F(XmlDialogTest, BackgroundAndDirectUIPainting) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    // The dialog answers the erase with 1 and fills the 8 by 8 bitmap with its BkColor, which
    // GetPixel returns as a COLORREF.
    EXPECT_EQ(1, ::SendMessageW(m_window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0));
    EXPECT_EQ(RGB(0x33, 0x22, 0x11), ::GetPixel(memory, 3, 3));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);

    g_drawCount = 0;
    ::ShowWindow(m_window, SW_SHOWNA);
    ::RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Showing and redrawing at once paints the dialog a single time, so the one accepted
    // TestDirectUI element draws once and the refused one never does.
    EXPECT_EQ(1, g_drawCount);
}

TEST_F(XmlDialogTest, NotificationsAreReflectedToTheChild) {
    HWND button = Control(L"ID_LATER");
    ReflectRecorder recorder;
    // Subclassing puts the recorder in front of the button's own procedure, so reflected messages
    // reach it first.
    ASSERT_TRUE(recorder.SubclassWindow(button));
    NMHDR header = {button, 100, NM_CLICK};
    DRAWITEMSTRUCT drawItem = {};
    drawItem.hwndItem = button;
    // Each case is sent to the dialog with the expected outcome. WM_COMMAND with no handle,
    // WM_DRAWITEM with ID 0 (a menu) and WM_PARENTNOTIFY naming ID 999, which no child has, are
    // not reflected.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool reflected;
    } cases[] = {
        {WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), reinterpret_cast<LPARAM>(button), true},
        {WM_COMMAND, MAKEWPARAM(100, 0), 0, false},
        {WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&header), true},
        {WM_DRAWITEM, 100, reinterpret_cast<LPARAM>(&drawItem), true},
        {WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&drawItem), false},
        {WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(button), true},
        {WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 100), 0, true},
        {WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 999), 0, false},
        {WM_CTLCOLOREDIT, 0, reinterpret_cast<LPARAM>(button), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << c.message << " wParam " << c.wParam);
        recorder.reflected.clear();
        const LRESULT answer = ::SendMessageW(m_window, c.message, c.wParam, c.lParam);
        EXPECT_EQ(c.reflected ? std::vector<UINT>{c.message + kReflectedMessageOffset} : std::vector<UINT>{},
                  recorder.reflected);
        // Only reflected cases have a known answer, the recorder's fixed value.
        if (c.reflected) {
            EXPECT_EQ(ReflectRecorder::kAnswer, answer);
        }
    }
    ::DestroyWindow(m_window);
    // Destroying the dialog destroys its children, and the recorder is unbound once its button's
    // last message returns.
    EXPECT_EQ(nullptr, recorder.m_hWnd);
    EXPECT_TRUE(m_dialog.finalMessage);
    EXPECT_EQ(nullptr, m_dialog.m_hWnd);
}

// Ends the modal dialog when it sees Escape, before the dialog does.
class EscapeFilter : public IZelGuiMessageFilter {
public:
    // Distinct from IDCANCEL, so the dialog's result shows whether the filter or the dialog ended
    // it.
    static constexpr INT_PTR kEndCode = 7;
    BOOL PreTranslateMessage(MSG* message) override {
        // Consumes only Escape key presses. Returning TRUE makes the hook report the message as
        // processed, so the dialog never sees it.
        if (message->message != WM_KEYDOWN || message->wParam != VK_ESCAPE) return FALSE;
        ::EndDialog(m_dialog, kEndCode);
        return TRUE;
    }
    HWND m_dialog = nullptr;
};

// Posts Escape to itself once its children exist.
class EscapeDialog : public TestDialog {
public:
    // The dialog handle exists here, so the filter receives it now. The posted Escape waits in the
    // queue until the modal loop starts.
    void InitControls() override {
        if (filter) filter->m_dialog = m_hWnd;
        ::PostMessageW(m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    EscapeFilter* filter = nullptr;
};

TEST(MessageFilter, SeesModalDialogKeysFirst) {
    const std::string xml = "<Dlg Style='0' Width='100' Height='50'/>";
    auto document = ParseXmlText(xml.data(), xml.size());
    const CZelGuiXmlElement layout(document->RootElement());
    // The same dialog runs twice, and only the first pass registers the filter.
    for (bool filtered : {true, false}) {
        SCOPED_TRACE(filtered ? "filtered" : "unfiltered");
        EscapeFilter filter;
        EscapeDialog dialog;
        if (filtered) {
            dialog.filter = &filter;
            AddMessageFilter(&filter);
        }
        // Unfiltered, the dialog loop turns Escape into IDCANCEL.
        EXPECT_EQ(filtered ? EscapeFilter::kEndCode : IDCANCEL, dialog.DoModal(layout, nullptr));
        // In the unfiltered pass the filter was never added, so removal finds nothing to take out.
        RemoveMessageFilter(&filter);
    }
}

class RecordingWindow : public CZelGuiWndImpl<RecordingWindow> {
public:
    // Leaves every message unhandled. The first message shows whether binding happened before any
    // handler ran.
    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (messages.empty()) boundOnFirstMessage = m_hWnd == hWnd;
        messages.push_back(message);
        return FALSE;
    }
    void OnFinalMessage(HWND hWnd) override { finalWindow = hWnd; }

    std::vector<UINT> messages;
    bool boundOnFirstMessage = false;
    HWND finalWindow = nullptr;
};

TEST(WindowBinding, BoundFromTheFirstMessageToTheLast) {
    RecordingWindow window;
    RECT rect = {0, 0, 50, 40};
    // The arguments go to CZelGuiWinTraits::Create in order: parent, rect, caption and style.
    HWND created = window.Create(nullptr, rect, L"binding", WS_POPUP);
    ASSERT_NE(nullptr, created);
    EXPECT_TRUE(window.boundOnFirstMessage);
    EXPECT_NE(window.messages.end(), std::find(window.messages.begin(), window.messages.end(), WM_CREATE));
    ::DestroyWindow(created);
    // WM_NCDESTROY is the last message the object sees. After it, the binding is undone and
    // OnFinalMessage receives the old handle.
    EXPECT_EQ(static_cast<UINT>(WM_NCDESTROY), window.messages.back());
    EXPECT_EQ(created, window.finalWindow);
    EXPECT_EQ(nullptr, window.m_hWnd);
}

}  // namespace
}  // namespace ZelGui
