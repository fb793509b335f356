// CZelGuiGlobalRes: the process-wide global resource document ("XML" 136)
// with its fonts, images, strings, menus and dialog list. Created on first
// use, freed at exit; lookups of what is missing give 0, false or null.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/xml/global_sections.h"
#include "zelgui/xml/win/font_res.h"
#include "zelgui/xml/win/png_image.h"

namespace ZelGui {

constexpr UINT kGlobalResourceId = 136;

class CZelGuiGlobalRes {
public:
    static CZelGuiGlobalRes& Instance();

    bool LoadGlobalResources(HMODULE module);
    void FreeGlobalResources();

    // An empty name means "Default"; names are case-sensitive.
    HFONT GetFont(const std::wstring& name = std::wstring()) const;
    DWORD GetImageResId(const std::wstring& name);
    bool GetString(const std::wstring& name, std::wstring& out);
    bool GetStringById(int number, std::wstring& out);
    HMENU LoadMenu(const std::wstring& name);
    int FindDialog(const std::wstring& name, CZelGuiXmlObject& reader);

private:
    CZelGuiGlobalRes() = default;

    CZelGuiGlobalSections m_sections;
    CZelGuiFontRes m_fonts;
};

// Releases what image held, then loads the PNG that "Images" lists under name.
int LoadPngImage(const std::wstring& name, CZelGuiImage& image);

}  // namespace ZelGui
