// CZelGuiDlgChildList: a dialog's controls by element tag and its windowless
// elements in layout order, made from the layout's child elements. Owns all
// of them (controls must not delete themselves); what cannot be made is left out.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zelgui/wnd/win/control_factory.h"

namespace ZelGui {

class CZelGuiDlgChildList : public CZelGuiXmlDlg::IEnumChildWndCallback {
public:
    ~CZelGuiDlgChildList() override { Clear(); }

    void SetParent(HWND parent) { m_parent = parent; }
    int OnEnumChildWnd(CZelGuiXmlWin& child) override;

    // The control stored under the element tag name (the later of two equal tags), or null.
    CZelGuiWnd* FindControl(const std::wstring& name) const;
    // Destroys every control's window that still exists and deletes the controls.
    void DestroyChildren();
    void PaintDirectUI(HDC dc) const;
    size_t DirectUICount() const { return m_directUI.size(); }
    // DestroyChildren, then the windowless elements.
    void Clear();

private:
    int AddDirectUI(std::unique_ptr<IZelGuiDirectUI> element, CZelGuiXmlWin& child);
    HWND WindowParentOf(CZelGuiXmlWin& child) const;

    HWND m_parent = nullptr;
    std::vector<std::unique_ptr<IZelGuiDirectUI>> m_directUI;
    std::map<std::wstring, std::unique_ptr<CZelGuiWnd>> m_controls;
    // Controls whose tag a later control took: their windows live on, so they stay owned here.
    std::vector<std::unique_ptr<CZelGuiWnd>> m_shadowed;
};

}  // namespace ZelGui
