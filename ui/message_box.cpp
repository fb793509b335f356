/*
 * Shows a modal prompt built from a layout string held in the program. Prompt converts that wide
 * layout to UTF-8, parses it, and hands the root element to a dialog object that lives only for
 * the call. The dialog finds its three controls in InitControls. On WM_INITDIALOG it registers
 * itself as a thread message filter, fills the text and button captions from the current text
 * catalogue and, with one button, hides Cancel and centres OK. Button commands, WM_CLOSE and keys
 * seen by the filter all end through End, which removes the filter before ending the dialog.
 */
#include "ui/message_box.h"

#include <tinyxml.h>

#include "ui/text_catalogue.h"
#include "zelgui/html/win/static_html.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/message_filter.h"
#include "zelgui/xml/utf_text.h"
#include "zelgui/xml/xml_text.h"

namespace ui {
namespace {

constexpr WORD kOkCommand = 1000;
// The layout gives item id 1001 to both ID_CLOSE_BUTTON and ID_CANCEL_BUTTON, so a click on either
// arrives as the same command and ends with kPromptCancel.
constexpr WORD kCancelCommand = 1001;  // the close button shares it

// Built from text so that a prompt needs nothing of the skin but its images.
const wchar_t kLayout[] =
    L"<MessageBoxDlg Style=\"0x80000000\" ExStyle=\"0x88\" Left =\"0\" Top =\"0\" Width=\"312\" Height=\"132\" "
    L"BkColor=\"0x00ffffff\">"
    L"\t<IDB_BK ClassName=\"CZelGuiDirectImage\" Left=\"0\" Top=\"0\" Image=\"IDB_MSG_BK\"/>"
    L"\t<ID_CLOSE_BUTTON ClassName=\"CZelGuiXmlImageButton\" ItemId=\"1001\" Left=\"270\" Top=\"0\" Width=\"31\" "
    L"Height=\"17\" Normal=\"IDB_MSG_CLOSE_NORMAL\" Down=\"IDB_MSG_CLOSE_DOWN\" Over=\"IDB_MSG_CLOSE_OVER\" Auto=\"1\"/>"
    L"\t<ID_TEXT_STATIC ClassName=\"CZelGuiXmlStaticHtml\" Left=\"18\" Top=\"40\" Width=\"280\" Height=\"50\"/>"
    L"\t<ID_OK_BUTTON ClassName=\"CZelGuiXmlImageButton\" ItemId=\"1000\" Style=\"0x50010000\" Left=\"65\" Top=\"94\" "
    L"Width=\"80\" Height=\"26\" Normal=\"IDB_STD_BUTTON_NORMAL\" Down=\"IDB_STD_BUTTON_DOWN\" "
    L"Over=\"IDB_STD_BUTTON_OVER\" Caption=\"确 定\"/>"
    L"\t<ID_CANCEL_BUTTON ClassName=\"CZelGuiXmlImageButton\" ItemId=\"1001\" Style=\"0x50010000\" Left=\"155\" "
    L"Top=\"94\" Width=\"80\" Height=\"26\" Normal=\"IDB_STD_BUTTON_NORMAL\" Down=\"IDB_STD_BUTTON_DOWN\" "
    L"Over=\"IDB_STD_BUTTON_OVER\" Caption=\"取 消\"/>"
    L"</MessageBoxDlg>";

// The filter is added in OnInitDialog and removed in End, so it is registered only while this
// box's modal loop runs.
class CZelGuiMessageBox : public ZelGui::CZelGuiDlgImpl<CZelGuiMessageBox>, public ZelGui::IZelGuiMessageFilter {
public:
    CZelGuiMessageBox(const std::wstring& text, bool twoButtons) : m_text(text), m_twoButtons(twoButtons) {}

    void InitControls() override {
        m_textControl = Children().FindControl(L"ID_TEXT_STATIC");
        m_okButton = Children().FindControl(L"ID_OK_BUTTON");
        m_cancelButton = Children().FindControl(L"ID_CANCEL_BUTTON");
    }

    BOOL ProcessDialogMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        switch (message) {
            case WM_INITDIALOG:
                OnInitDialog();
                return FALSE;  // the framework's start handling places the box after this
            case WM_COMMAND:
                // Only notification code 0, the button-click code, is acted on; any other
                // notification, or an unknown id, falls through to the framework's default
                // handling.
                if (HIWORD(wParam) != 0) return FALSE;
                if (LOWORD(wParam) == kOkCommand) End(kPromptOk);
                else if (LOWORD(wParam) == kCancelCommand) End(kPromptCancel);
                else return FALSE;
                result = 0;
                return TRUE;
            case WM_CLOSE:
                // WM_CLOSE, for example from a posted close, gives kPromptClosed, which callers
                // can tell apart from the close button's kPromptCancel.
                End(kPromptClosed);
                result = 0;
                return TRUE;
        }
        return FALSE;
    }

    // Enter, Space and Escape answer whichever control has the focus; the
    // key still goes on to its window.
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message != WM_KEYDOWN) return FALSE;
        // The answer depends on the key alone, so Enter on a focused Cancel still gives kPromptOk.
        // Returning FALSE lets the key go on, and EndDialog only marks the dialog to end, so the
        // loop exits after this message.
        if (message->wParam == VK_RETURN || message->wParam == VK_SPACE) End(kPromptOk);
        else if (message->wParam == VK_ESCAPE) End(kPromptCancel);
        return FALSE;
    }

private:
    void OnInitDialog() {
        m_dragByClient = 1;
        // The filter is added once the dialog window exists; End is where it is removed.
        ZelGui::AddMessageFilter(this);
        // If the text control is not a static HTML control, the text is not shown, but the box
        // still opens.
        if (auto* html = dynamic_cast<ZelGui::CZelGuiStaticHtml*>(m_textControl)) {
            html->SetBackgroundMode(ZelGui::ZelHtmlBackground::kScreenCopy);
            ::SetWindowTextW(html->m_hWnd, m_text.c_str());
        }
        // The layout's words are the reference product's; the run's own language replaces them.
        if (m_okButton) ::SetWindowTextW(m_okButton->m_hWnd, Texts().Get("ok-button").c_str());
        if (m_cancelButton) ::SetWindowTextW(m_cancelButton->m_hWnd, Texts().Get("cancel-button").c_str());
        if (!m_twoButtons) CentreTheOnlyButton();
    }

    void CentreTheOnlyButton() {
        if (m_cancelButton) ::ShowWindow(m_cancelButton->m_hWnd, SW_HIDE);
        if (!m_okButton) return;
        RECT button;
        ::GetWindowRect(m_okButton->m_hWnd, &button);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&button), 2);
        // By the width the layout gives the button, not the wider one its
        // images gave it: the shipped box puts OK at 156 - 80 / 2.
        std::wstring layoutWidth;
        const bool laidOut =
            ZelGui::CZelGuiXmlElement::FindChild(Layout(), L"ID_OK_BUTTON").GetAttribute(L"Width", layoutWidth);
        // Here wcstol with base 0 reads the laid-out width of 80; without the attribute, the
        // button's current window width is used. With the box width of 312 from the layout, the
        // left edge is 156 - 40 = 116, and the top stays at the laid-out 94.
        const int width = laidOut ? static_cast<int>(wcstol(layoutWidth.c_str(), nullptr, 0)) : button.right - button.left;
        ::SetWindowPos(m_okButton->m_hWnd, nullptr, m_width / 2 - width / 2, button.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The filter goes before EndDialog, so no later key of the thread reaches this object, which
    // is destroyed when Prompt returns.
    void End(int code) {
        ZelGui::RemoveMessageFilter(this);
        ::EndDialog(m_hWnd, code);
    }

    std::wstring m_text;
    bool m_twoButtons;
    ZelGui::CZelGuiWnd* m_textControl = nullptr;
    ZelGui::CZelGuiWnd* m_okButton = nullptr;
    ZelGui::CZelGuiWnd* m_cancelButton = nullptr;
};

}  // namespace

// Text and owner are ignored. One button answers kPromptOk and two answer kPromptCancel, with no
// window created.
int AnswerSilently(const std::wstring&, HWND, bool twoButtons) { return twoButtons ? kPromptCancel : kPromptOk; }

int Prompt(const std::wstring& text, HWND owner, bool twoButtons) {
    // The layout is reparsed on every call, so each prompt starts from the same controls and
    // positions.
    const std::string layout = ZelGui::WideToUtf8(kLayout);
    const std::unique_ptr<TiXmlDocument> document = ZelGui::ParseXmlText(layout.data(), layout.size());
    // A parse failure returns kPromptClosed without showing anything, the same code a user's close
    // gives.
    if (!document || !document->RootElement()) return kPromptClosed;
    CZelGuiMessageBox box(text, twoButtons);
    // The result is the code End passed to EndDialog; the box object and the parsed document both
    // go out of scope after this call.
    return static_cast<int>(box.DoModal(ZelGui::CZelGuiXmlElement(document->RootElement()), owner));
}

}  // namespace ui
