// CZelGuiDlgImpl: the template a concrete XML dialog derives from (T is the
// dialog, TBase its window wrapper). The object must outlive its window;
// Create/DoModal fail as CreateXmlDialog/DoModalXmlDialog do.
#pragma once

#include "zelgui/wnd/win/dlg_core.h"
#include "zelgui/wnd/win/zelgui_wnd.h"

namespace ZelGui {

template <class T, class TBase = CZelGuiWnd>
class CZelGuiDlgImpl : public TBase, public CZelGuiDlgCore {
public:
    HWND Create(const CZelGuiXmlElement& layout, HWND parent) { return CreateXmlDialog(*this, layout, parent); }
    INT_PTR DoModal(const CZelGuiXmlElement& layout, HWND parent) { return DoModalXmlDialog(*this, layout, parent); }

    // Dialogs place themselves by four independent values, not by a control rectangle.
    int GetRectAttr(const CZelGuiXmlElement& element, RECT& rect) override { return GetDialogRectAttr(element, rect); }

protected:
    void OnBound(HWND hWnd) override { this->m_hWnd = hWnd; }
    void OnUnbound(HWND hWnd) override {
        this->m_hWnd = nullptr;
        CZelGuiDlgCore::OnUnbound(hWnd);
    }
};

}  // namespace ZelGui
