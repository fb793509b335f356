// CZelGuiDlgCore: what every XML dialog shares — its copy of the layout, the
// background, the placement from the template, the children and the default
// message handling. It owns the layout copy, brush, icon and children and
// frees them when the window is gone; a dialog that cannot be made gets no window.
#pragma once

#include <windows.h>

#include "zelgui/wnd/win/child_list.h"
#include "zelgui/wnd/win/dialog_template.h"
#include "zelgui/wnd/win/window_binding.h"

namespace ZelGui {

class CZelGuiDlgCore : public CZelGuiMessageRouter {
public:
    CZelGuiDlgCore() = default;
    CZelGuiDlgCore(const CZelGuiDlgCore&) = delete;
    CZelGuiDlgCore& operator=(const CZelGuiDlgCore&) = delete;
    ~CZelGuiDlgCore() override { ReleaseResources(); }

    // Called once the children exist, before WM_INITDIALOG reaches the dialog.
    virtual void InitControls() {}
    // Background and children from the layout copy.
    virtual int LoadFromXml();
    virtual void OnFinalMessage(HWND) {}
    // The concrete dialog's own handlers; run after the base map, before reflection.
    virtual BOOL ProcessDialogMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return FALSE; }

    // Base map, then ProcessDialogMessage, then reflected notifications.
    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Background, transparent controls, direct UI painting, drag by client area.
    BOOL ProcessBaseDialogMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    CZelGuiDlgChildList& Children() { return m_children; }
    const CZelGuiXmlElement& Layout() const { return m_layout; }
    // Takes a private copy of the layout root and the placement the template will carry.
    void AdoptLayout(const CZelGuiXmlElement& layout, const ZelDialogLayout& decided);

    COLORREF m_bkColor = 0;
    HBRUSH m_bkBrush = nullptr;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_popup = 0;
    int m_dragByClient = 0;

protected:
    void OnFirstMessageHandled() override;
    void OnUnbound(HWND hWnd) override;

private:
    void OnInitDialog(HWND hWnd);
    void ReleaseResources();

    CZelGuiXmlElement m_layout;
    CZelGuiDlgChildList m_children;
};

// Builds the template from the layout and creates the dialog modeless; null on failure.
HWND CreateXmlDialog(CZelGuiDlgCore& dialog, const CZelGuiXmlElement& layout, HWND parent);
// The same, run modally: the dialog's end code, or -1 when it cannot be made.
INT_PTR DoModalXmlDialog(CZelGuiDlgCore& dialog, const CZelGuiXmlElement& layout, HWND parent);

}  // namespace ZelGui
