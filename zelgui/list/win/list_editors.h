// The report list's in-place editors over standard controls: CListEdit (text, numbers), CListCombo
// (a choice) and CListDate (a date). The list owns and reuses them; each tells its owner once per
// edit whether it was accepted (Enter, losing focus) or cancelled (Escape).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "zelgui/list/cell_text.h"
#include "zelgui/wnd/win/wnd_impl.h"

namespace ZelGui {

class IListEditorOwner {
public:
    virtual ~IListEditorOwner() = default;
    virtual void EndEdit(bool accepted) = 0;
};

template <class T>
class CListEditorT : public CZelGuiWndImpl<T> {
public:
    // Creates the window on first use (hidden, child of parent), then places, fills, shows and focuses it.
    bool Begin(IListEditorOwner* owner, HWND parent, const RECT& cell, const std::wstring& text);
    // Hides the editor without telling the owner.
    void Hide();
    bool IsEditing() const { return m_owner != nullptr; }

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    void Finish(bool accepted);

    IListEditorOwner* m_owner = nullptr;
};

class CListEdit : public CListEditorT<CListEdit> {
public:
    static const wchar_t* GetSuperclassName() { return L"EDIT"; }
    static DWORD Style() { return WS_CHILD | WS_BORDER | ES_AUTOHSCROLL; }
    void Fill(const std::wstring& text);
    std::wstring EditedText() const;
};

class CListCombo : public CListEditorT<CListCombo> {
public:
    static const wchar_t* GetSuperclassName() { return L"COMBOBOX"; }
    static DWORD Style() { return WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST; }
    // Takes effect at the next Begin.
    void SetChoices(const std::vector<std::wstring>& choices) { m_choices = choices; }
    void Fill(const std::wstring& text);
    std::wstring EditedText() const;

private:
    std::vector<std::wstring> m_choices;
};

class CListDate : public CListEditorT<CListDate> {
public:
    static const wchar_t* GetSuperclassName();
    static DWORD Style() { return WS_CHILD | WS_BORDER; }
    // A text that is no stored date leaves the picker where it was.
    void Fill(const std::wstring& text);
    // The stored date form.
    std::wstring EditedText() const;
};

}  // namespace ZelGui
