// CZelGuiImageButton: the skinned push button (XML class
// "CZelGuiXmlImageButton"), drawn from up to three state images or as a shade
// button. It owns its images, tooltip and background snapshot; images not found stay empty.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/controls/button_look.h"
#include "zelgui/controls/image_button_attrs.h"
#include "zelgui/controls/win/tip.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/win/png_image.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

enum ZelButtonBackground : int32_t { kImageBackground = 0, kShadeBackground = 1 };

constexpr DWORD kImageButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

class CZelGuiImageButton : public CZelGuiWndImpl<CZelGuiImageButton, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"BUTTON"; }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    CZelGuiImageButton();
    CZelGuiImageButton(const CZelGuiImageButton&) = delete;
    CZelGuiImageButton& operator=(const CZelGuiImageButton&) = delete;
    ~CZelGuiImageButton() override;

    // Every slot is reloaded by name; a loaded Down image sizes the window.
    void SetImages(const std::wstring& normal, const std::wstring& down, const std::wstring& over);
    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    virtual void DrawBackground(HDC dc, const RECT& rect);
    virtual void DrawBorder(HDC dc, const RECT& rect);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    CZelGuiTip m_tip;
    HCURSOR m_handCursor;
    bool m_hover = false;
    bool m_drawBorder = false;
    bool m_checkBoxMode = false;
    bool m_checked = false;
    HBITMAP m_backgroundSnapshot = nullptr;
    COLORREF m_activeTextColor;
    COLORREF m_textColor;
    int32_t m_backgroundStyle = kImageBackground;
    int32_t m_latched = 0;
    CZelGuiImage m_normal;
    CZelGuiImage m_down;
    CZelGuiImage m_over;
    CZelGuiImage m_icon;
    int32_t m_auto = 0;
    int32_t m_mouseDown = 0;

private:
    ZelButtonState State() const;
    const CZelGuiImage& ImageOf(ZelButtonImage slot) const;
    void DrawCaption(HDC dc, const RECT& client, bool activeText);
    LRESULT DefaultProcessing(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void CancelHover();
    void OnMouseMove(HWND hWnd, WPARAM wParam, LPARAM lParam);
    void OnLButtonUp(HWND hWnd, LPARAM lParam);
    void EraseWithSnapshot(HWND hWnd, HDC dc);
};

}  // namespace ZelGui
