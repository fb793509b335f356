// The global resource document bound to its sections (Fonts, Images,
// Strings, Menus, DialogList; names in any case). Owns the document and the
// section readers; lookups of what is missing give 0, false or nothing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "zelgui/xml/font_data.h"
#include "zelgui/xml/menu_model.h"
#include "zelgui/xml/xml_object.h"

class TiXmlDocument;

namespace ZelGui {

class CZelGuiGlobalSections {
public:
    CZelGuiGlobalSections();
    ~CZelGuiGlobalSections();

    // False, leaving everything empty, when there is no document or no root.
    bool Bind(std::unique_ptr<TiXmlDocument> document);
    void Free();

    ZelDword GetImageResId(const std::wstring& name);
    bool GetString(const std::wstring& name, std::wstring& out);
    bool GetStringById(int number, std::wstring& out);
    int FindDialog(const std::wstring& name, CZelGuiXmlObject& reader);
    bool BuildMenuModel(const std::wstring& name, ZelMenuModel& model);

    // Font descriptions by name (case-sensitive); an empty name means "Default".
    const ZelFontData* FindFontData(const std::wstring& name) const;
    const std::map<std::wstring, ZelFontData>& FontDescriptions() const { return m_fonts; }

private:
    void BindSection(const std::wstring& tag, const CZelGuiXmlElement& section);
    void AddFonts(const CZelGuiXmlElement& section);

    std::unique_ptr<TiXmlDocument> m_document;
    std::unique_ptr<CZelGuiStringRes> m_strings;
    std::unique_ptr<CZelGuiDlgRes> m_dialogs;
    std::unique_ptr<CZelGuiImageRes> m_images;
    std::unique_ptr<CZelGuiMenuRes> m_menus;
    std::map<std::wstring, ZelFontData> m_fonts;
};

}  // namespace ZelGui
