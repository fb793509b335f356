// CZelGuiStaticPicture: a static control showing an image of the skin (XML
// class "CZelGuiXmlPicture"), whole or as its first column repeated. It owns
// its image; an image not found draws nothing.
#pragma once

#include <windows.h>

#include "zelgui/wnd/win/wnd_impl.h"
#include "zelgui/xml/win/png_image.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

class CZelGuiStaticPicture : public CZelGuiWndImpl<CZelGuiStaticPicture, CZelGuiWnd, CZelGuiCreateWnd> {
public:
    static const wchar_t* GetSuperclassName() { return L"STATIC"; }

    // The creation recipe's hook (see MakeControlFromXml).
    void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);

    // The paint routine, into any device context (the window's own when painting).
    void DoPaint(HDC dc);

    BOOL ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    CZelGuiImage m_image;
    int32_t m_horCount = 0;
};

}  // namespace ZelGui
