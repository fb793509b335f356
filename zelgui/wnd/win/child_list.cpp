/*
 * Builds a dialog's children while the layout is enumerated. A child whose ClassName is registered
 * as a windowless element becomes one. Any other child becomes a control, created under its Parent
 * control or under the dialog. Controls are kept by tag name, and displaced ones stay alive in
 * m_shadowed until DestroyChildren destroys their windows.
 */
#include "zelgui/wnd/win/child_list.h"

namespace ZelGui {
namespace {

void DestroyControl(std::unique_ptr<CZelGuiWnd>& control) {
    // The window may already be gone, for example destroyed along with its parent, so only a live
    // one is destroyed before the object is deleted.
    if (control->IsWindow()) ::DestroyWindow(control->m_hWnd);
    control.reset();
}

}  // namespace

int CZelGuiDlgChildList::OnEnumChildWnd(CZelGuiXmlWin& child) {
    std::wstring className;
    child.GetStringAttr(L"ClassName", className);
    if (auto element = CreateDirectUI(className)) return AddDirectUI(std::move(element), child);

    // Parent must name a control made earlier in layout order; otherwise the dialog window set by
    // SetParent is used. An id override of 0 keeps the element's ItemId.
    std::unique_ptr<CZelGuiWnd> control = CreateXmlControl(child.Element(), WindowParentOf(child), 0);
    if (!control) return 0;
    std::wstring tag;
    if (!child.Element().GetTagName(tag)) {
        DestroyControl(control);
        return 0;
    }
    std::unique_ptr<CZelGuiWnd>& slot = m_controls[tag];
    // The earlier control under a duplicate tag is kept rather than deleted while its window is
    // still up.
    if (slot) m_shadowed.push_back(std::move(slot));
    slot = std::move(control);
    return 1;
}

int CZelGuiDlgChildList::AddDirectUI(std::unique_ptr<IZelGuiDirectUI> element, CZelGuiXmlWin& child) {
    if (!element->LoadFromXml(child)) return 0;
    m_directUI.push_back(std::move(element));
    return 1;
}

HWND CZelGuiDlgChildList::WindowParentOf(CZelGuiXmlWin& child) const {
    std::wstring parentName;
    child.GetStringAttr(L"Parent", parentName);
    const CZelGuiWnd* parent = parentName.empty() ? nullptr : FindControl(parentName);
    return parent ? parent->m_hWnd : m_parent;
}

CZelGuiWnd* CZelGuiDlgChildList::FindControl(const std::wstring& name) const {
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second.get();
}

void CZelGuiDlgChildList::DestroyChildren() {
    for (auto& [name, control] : m_controls) DestroyControl(control);
    for (auto& control : m_shadowed) DestroyControl(control);
    m_controls.clear();
    m_shadowed.clear();
}

void CZelGuiDlgChildList::PaintDirectUI(HDC dc) const {
    for (const auto& element : m_directUI) element->Draw(dc);
}

void CZelGuiDlgChildList::Clear() {
    DestroyChildren();
    m_directUI.clear();
}

}  // namespace ZelGui
