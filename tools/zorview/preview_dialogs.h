// The two kinds of window zorview shows a layout as: a plain XML dialog, or
// a caption dialog when the root element is MainDlg. Closing either ends
// the message loop; the object must outlive its window.
#pragma once

#include <windows.h>

#include "zelgui/caption/win/caption_dlg.h"
#include "zelgui/wnd/win/dlg_impl.h"

namespace zorview {

// Close, Escape or the caption's close button end the preview.
BOOL EndPreviewOnClose(HWND hWnd, UINT message, WPARAM wParam, LRESULT& result);

class CPreviewDlg : public ZelGui::CZelGuiDlgImpl<CPreviewDlg> {
public:
    BOOL ProcessDialogMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        return EndPreviewOnClose(hWnd, message, wParam, result);
    }
};

class CPreviewCaptionDlg : public ZelGui::CZelGuiCaptionDlgImpl<CPreviewCaptionDlg> {
public:
    BOOL ProcessDialogMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        return EndPreviewOnClose(hWnd, message, wParam, result);
    }
};

}  // namespace zorview
