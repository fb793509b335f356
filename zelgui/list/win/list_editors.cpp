/*
 * Hosts the report list's in-place editors: one template runs an edit box, a drop-down list and a
 * date picker, and each derived class supplies its window class, style, Fill and EditedText. Begin
 * places the reused window over a cell and fills it. Enter, Escape or a focus loss then calls
 * Finish, which tells the owner through EndEdit. Both Finish and Hide clear m_owner before
 * anything else can reach it, so each edit is reported at most once and a hidden edit is not
 * reported.
 */
#include "zelgui/list/win/list_editors.h"

#include <commctrl.h>

namespace ZelGui {
namespace {

std::wstring WindowText(HWND window) {
    // One extra element for the terminator GetWindowTextW writes; the resize then keeps only the
    // characters it actually copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

template <class T>
bool CListEditorT<T>::Begin(IListEditorOwner* owner, HWND parent, const RECT& cell, const std::wstring& text) {
    // A window from an earlier edit is reused, so only the first Begin creates it; a failed
    // creation returns before the owner is touched.
    if (!this->IsWindow() && !this->Create(parent, cell, L"", T::Style())) return false;
    SetWindowPos(this->m_hWnd, HWND_TOP, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                 SWP_NOACTIVATE);
    this->SendMessage(WM_SETFONT, static_cast<WPARAM>(::SendMessageW(parent, WM_GETFONT, 0, 0)), FALSE);
    static_cast<T*>(this)->Fill(text);
    // Set before showing and focusing, so any focus loss from then on finishes this edit.
    m_owner = owner;
    ShowWindow(this->m_hWnd, SW_SHOW);
    SetFocus(this->m_hWnd);
    return true;
}

template <class T>
void CListEditorT<T>::Hide() {
    // Cleared first, so the WM_KILLFOCUS caused by the focus move below reaches Finish with no
    // owner, and EndEdit is not called.
    m_owner = nullptr;
    if (!this->IsWindow()) return;
    // The list takes the focus back first, so that hiding moves it nowhere else.
    if (GetFocus() == this->m_hWnd) SetFocus(GetParent(this->m_hWnd));
    ShowWindow(this->m_hWnd, SW_HIDE);
}

template <class T>
void CListEditorT<T>::Finish(bool accepted) {
    // The owner is taken and cleared before EndEdit runs, so a focus loss that EndEdit itself
    // causes finds no owner and the edit ends only once.
    IListEditorOwner* owner = m_owner;
    m_owner = nullptr;
    if (owner) owner->EndEdit(accepted);
}

template <class T>
BOOL CListEditorT<T>::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_GETDLGCODE:
            // Adding DLGC_WANTALLKEYS keeps a dialog from taking Enter and Escape for its own
            // buttons, so they arrive here as WM_KEYDOWN.
            result = CallWindowProcW(this->m_previousProc, hWnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
            return TRUE;
        case WM_KEYDOWN:
            // Every other key is left to the rest of the message processing.
            if (wParam != VK_RETURN && wParam != VK_ESCAPE) return FALSE;
            result = 0;
            Finish(wParam == VK_RETURN);
            return TRUE;
        case WM_KILLFOCUS:
            // The control handles its own focus loss before the edit is accepted.
            result = CallWindowProcW(this->m_previousProc, hWnd, message, wParam, lParam);
            Finish(true);
            return TRUE;
    }
    return FALSE;
}

void CListEdit::Fill(const std::wstring& text) {
    SetWindowTextW(m_hWnd, text.c_str());
    // Selects the whole text, so typing replaces the old value.
    SendMessage(EM_SETSEL, 0, -1);
}

std::wstring CListEdit::EditedText() const { return WindowText(m_hWnd); }

void CListCombo::Fill(const std::wstring& text) {
    // The list is rebuilt on every Fill, which is how SetChoices takes effect at the next Begin.
    SendMessage(CB_RESETCONTENT);
    for (const std::wstring& choice : m_choices) SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
    // With -1 the search starts at the top and selects the first choice beginning with text; when
    // none does, the freshly reset list has no selection.
    SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring CListCombo::EditedText() const { return WindowText(m_hWnd); }

const wchar_t* CListDate::GetSuperclassName() {
    // The date picker's class exists only once the common controls have registered it.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    return DATETIMEPICK_CLASSW;
}

void CListDate::Fill(const std::wstring& text) {
    ZelDateTime date;
    if (!ParseDateCell(text, date)) return;
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(date.year);
    time.wMonth = static_cast<WORD>(date.month);
    time.wDay = static_cast<WORD>(date.day);
    time.wHour = static_cast<WORD>(date.hour);
    time.wMinute = static_cast<WORD>(date.minute);
    time.wSecond = static_cast<WORD>(date.second);
    // GDT_VALID tells the picker that time holds a date to show.
    SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

std::wstring CListDate::EditedText() const {
    SYSTEMTIME time{};
    SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    return FormatDateCell({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond});
}

// The template's member definitions live only in this file, so each editor is instantiated here
// for other code to link against.
template class CListEditorT<CListEdit>;
template class CListEditorT<CListCombo>;
template class CListEditorT<CListDate>;

}  // namespace ZelGui
