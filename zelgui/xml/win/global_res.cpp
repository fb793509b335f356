/*
 * Ties the section reader to the process's global resource document and to the GDI fonts built
 * from it. LoadGlobalResources must succeed before any lookup can find anything. Most lookups pass
 * straight through to the sections, while menus become HMENU handles and fonts come from the GDI
 * table.
 */
#include "zelgui/xml/win/global_res.h"

#include <tinyxml.h>

#include "zelgui/xml/win/menu.h"
#include "zelgui/xml/win/xml_resource.h"

namespace ZelGui {

CZelGuiGlobalRes& CZelGuiGlobalRes::Instance() {
    static CZelGuiGlobalRes resources;
    return resources;
}

bool CZelGuiGlobalRes::LoadGlobalResources(HMODULE module) {
    // Bind gets null when the resource is missing or cannot be parsed, and then refuses it. Fonts
    // are only created after a successful bind.
    if (!m_sections.Bind(LoadXmlDocument(module, kGlobalResourceId))) return false;
    m_fonts.AddFonts(m_sections.FontDescriptions());
    return true;
}

// Only the document and section readers are released; the GDI font handles stay listed.
void CZelGuiGlobalRes::FreeGlobalResources() { m_sections.Free(); }

HFONT CZelGuiGlobalRes::GetFont(const std::wstring& name) const { return m_fonts.Find(name); }

DWORD CZelGuiGlobalRes::GetImageResId(const std::wstring& name) { return m_sections.GetImageResId(name); }

bool CZelGuiGlobalRes::GetString(const std::wstring& name, std::wstring& out) { return m_sections.GetString(name, out); }

bool CZelGuiGlobalRes::GetStringById(int number, std::wstring& out) { return m_sections.GetStringById(number, out); }

HMENU CZelGuiGlobalRes::LoadMenu(const std::wstring& name) {
    ZelMenuModel model;
    // The caller owns the returned menu. A name that is not in the menu section gives null without
    // creating anything.
    return m_sections.BuildMenuModel(name, model) ? CreateMenuFromModel(model) : nullptr;
}

int CZelGuiGlobalRes::FindDialog(const std::wstring& name, CZelGuiXmlObject& reader) {
    return m_sections.FindDialog(name, reader);
}

int LoadPngImage(const std::wstring& name, CZelGuiImage& image) {
    // Emptied first, so an unlisted name still leaves the image empty rather than keeping old
    // pixels.
    image.Destroy();
    const DWORD id = CZelGuiGlobalRes::Instance().GetImageResId(name);
    // An id of 0 covers an unlisted name, an entry without ResId and a name in the wrong case; in
    // each case no resource is searched.
    return id ? LoadPngResource(id, image) : 0;
}

}  // namespace ZelGui
