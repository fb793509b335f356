// The caption dialog templates: CZelGuiCaptionDlgT<T> is the caption part of
// dialog T, CZelGuiCaptionDlgImpl<T> the XML dialog wearing it. The dialog
// object must outlive its window; creation fails as CreateXmlDialog does.
#pragma once

#include <windows.h>

#include "zelgui/caption/win/caption_frame.h"
#include "zelgui/wnd/win/dlg_impl.h"
#include "zelgui/wnd/win/reflect.h"

namespace ZelGui {

template <class T>
class CZelGuiCaptionDlgT : public CZelGuiCaptionFrame {
public:
    BOOL ProcessCaptionMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        const T& dialog = static_cast<const T&>(*this);
        return CZelGuiCaptionFrame::ProcessCaptionMessage(hWnd, message, wParam, lParam, result,
                                                          {dialog.m_width, dialog.m_height, dialog.m_popup != 0});
    }
};

// Messages the dialog base paints before the caption gets a say.
inline bool IsDialogBasePaintMessage(UINT message) {
    return message == WM_PAINT || message == WM_ERASEBKGND || message == WM_CTLCOLORBTN ||
           message == WM_CTLCOLORSTATIC;
}

template <class T, class TCaption = CZelGuiCaptionDlgT<T>>
class CZelGuiCaptionDlgImpl : public CZelGuiDlgImpl<T>, public TCaption {
public:
    int LoadFromXml() override {
        CZelGuiDlgImpl<T>::LoadFromXml();
        this->LoadCaptionAttributes(this->Layout());
        return 1;
    }

    // The dialog base's start handling never runs: the caption places the window itself.
    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (IsDialogBasePaintMessage(message) && this->ProcessBaseDialogMessage(hWnd, message, wParam, lParam, result))
            return TRUE;
        if (message == WM_PRINT || message == WM_PRINTCLIENT) {
            PrintDialog(hWnd, message, reinterpret_cast<HDC>(wParam), lParam);
            result = 0;
            return TRUE;
        }
        return this->ProcessDialogMessage(hWnd, message, wParam, lParam, result) ||
               this->ProcessCaptionMessage(hWnd, message, wParam, lParam, result) ||
               ReflectNotifications(hWnd, message, wParam, lParam, result);
    }

protected:
    // Children drawing their parent's background ask for the client alone (WM_PRINTCLIENT).
    void PrintDialog(HWND hWnd, UINT message, HDC dc, LPARAM flags) {
        if (message == WM_PRINTCLIENT) {
            this->Children().PaintDirectUI(dc);
            return;
        }
        TCaption::Print(hWnd, dc, flags, this->Children());
    }

    void OnUnbound(HWND hWnd) override {
        this->ReleaseCaption();
        CZelGuiDlgImpl<T>::OnUnbound(hWnd);
    }
};

}  // namespace ZelGui
