// CZelGuiCaptionFrame: the caption part of a caption dialog — its attributes,
// buttons, non-client geometry, hit testing, painting, button feedback and
// the maximise toggle. It owns its buttons, banner and small icon until
// ReleaseCaption; missing images and a missing caption bar draw as nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "zelgui/caption/win/caption_button.h"
#include "zelgui/wnd/win/child_list.h"
#include "zelgui/xml/win/png_image.h"
#include "zelgui/xml/xml_element.h"

namespace ZelGui {

struct CaptionTextButtonDef {
    std::wstring caption;
    int itemId = 0;
    int width = 0;
};

// What the caption takes over from the dialog base at initialisation.
struct CaptionStart {
    int width = 0;
    int height = 0;
    bool popup = false;
};

class CZelGuiCaptionFrame {
public:
    CZelGuiCaptionFrame();
    CZelGuiCaptionFrame(const CZelGuiCaptionFrame&) = delete;
    CZelGuiCaptionFrame& operator=(const CZelGuiCaptionFrame&) = delete;
    virtual ~CZelGuiCaptionFrame() { ReleaseCaption(); }

    // TextColor, FrameColor and Alpha of the root; BKImage, About and the text buttons of CaptionBar.
    void LoadCaptionAttributes(const CZelGuiXmlElement& root);
    // The caption map; nonzero when handled (result set).
    BOOL ProcessCaptionMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                               const CaptionStart& start);
    // The whole non-client area into dc, whose origin is the window's top-left corner.
    void PaintNonClient(HWND hWnd, HDC dc) const;
    // The frame, the client area (background and windowless elements) and the child windows, as flags ask.
    void Print(HWND hWnd, HDC dc, LPARAM flags, const CZelGuiDlgChildList& children) const;
    void ReleaseCaption();

    CZelGuiCaptionButtonBase* m_pressed = nullptr;
    CZelGuiCaptionButtonBase* m_hot = nullptr;
    std::vector<CaptionTextButtonDef> m_textButtonDefs;
    std::vector<std::unique_ptr<CZelGuiCaptionButtonBase>> m_buttons;
    int m_maximized = 0;
    RECT m_restoreRect = {};
    COLORREF m_textColor;
    COLORREF m_frameColor = 0;
    int m_alpha = 0;
    RECT m_iconRect = {};
    HCURSOR m_handCursor = nullptr;
    int m_about = 0;
    std::wstring m_bannerName;
    CZelGuiImage m_banner;
    HICON m_smallIcon = nullptr;

private:
    void OnInitDialog(HWND hWnd, const CaptionStart& start);
    void CreateButtons(HWND hWnd);
    void ApplyAlpha(HWND hWnd) const;
    void ApplyRegion(HWND hWnd) const;
    void LoadSmallIcon();
    LRESULT OnSetText(HWND hWnd, WPARAM wParam, LPARAM lParam);
    BOOL OnNcCalcSize(HWND hWnd, WPARAM wParam, LPARAM lParam, LRESULT& result);
    BOOL OnNcHitTest(HWND hWnd, LPARAM lParam, LRESULT& result) const;
    LRESULT OnNcMouseMove(HWND hWnd, WPARAM wParam, LPARAM lParam);
    void OnNcMouseLeave(HWND hWnd);
    void OnNcLButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam);
    BOOL OnNcLButtonUp(HWND hWnd, LPARAM lParam);
    BOOL ActOnRelease(HWND hWnd, const CZelGuiCaptionButtonBase& released);
    void OnNcLButtonDblClk(HWND hWnd, WPARAM wParam, LPARAM lParam);
    BOOL OnSysCommand(HWND hWnd, WPARAM wParam, LRESULT& result);
    void ToggleMaximize(HWND hWnd);
    void ShowSystemMenu(HWND hWnd) const;
    void SetButtonState(HWND hWnd, CZelGuiCaptionButtonBase& button, int state) const;

    void PaintCaptionBand(HDC dc, int width) const;
    void PaintIconAndTitle(HWND hWnd, HDC dc, int width) const;
};

}  // namespace ZelGui
