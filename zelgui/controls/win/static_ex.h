// CZelGuiStaticEx: the skinned label (XML class "CZelGuiXmlStaticEx"), a static
// control painted over a copy of its parent, with optional gradient, frame and
// rules. Owns its background snapshot; an unknown font name selects no font.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/controls/label_paint.h"
#include "zelgui/controls/text_control_attrs.h"
#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

class CZelGuiStaticEx : public CZelGuiWndImpl<CZelGuiStaticEx, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"STATIC"; }
    static const wchar_t* GetWndClassName() { return L"ZelGuiStaticEx"; }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    CZelGuiStaticEx();
    CZelGuiStaticEx(const CZelGuiStaticEx&) = delete;
    CZelGuiStaticEx& operator=(const CZelGuiStaticEx&) = delete;
    ~CZelGuiStaticEx() override;

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    int32_t m_paintStyle = kLabelTransparent;
    COLORREF m_lineColor = 0;
    COLORREF m_textColor;
    std::wstring m_fontName;
    std::wstring m_text;
    UINT m_textFlags = kLabelDefaultTextFlags;
    HBITMAP m_backgroundSnapshot = nullptr;
    HCURSOR m_cursor;

private:
    void EraseWithSnapshot(HWND hWnd, HDC dc);
    void DrawLines(HDC dc, const ZelLabelPaint& plan) const;
};

}  // namespace ZelGui
