/*
 * Holds a parsed layout document and, for each recognised top-level section, a reader bound to
 * that section's element. Lookups delegate to those readers and give 0, false or nullptr when the
 * section was absent, and find nothing before Bind. Bind replaces all earlier state. Section tags
 * match without regard to case, and Fonts entries are parsed at bind time into a name-keyed table
 * instead of being kept as a reader.
 */
#include "zelgui/xml/global_sections.h"

#include <tinyxml.h>

#include <cwctype>

namespace ZelGui {
namespace {

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

// Binds the section reader, creating it when the section is first met.
template <class TSection>
void BindReader(std::unique_ptr<TSection>& reader, const CZelGuiXmlElement& section) {
    // A later section with the same tag rebinds the existing reader, so the last one wins.
    if (!reader) reader = std::make_unique<TSection>();
    reader->SetXmlElement(section);
}

}  // namespace

CZelGuiGlobalSections::CZelGuiGlobalSections() = default;
CZelGuiGlobalSections::~CZelGuiGlobalSections() = default;

bool CZelGuiGlobalSections::Bind(std::unique_ptr<TiXmlDocument> document) {
    // Clearing first means a rejected document leaves the object empty rather than still holding
    // the previous one.
    Free();
    if (!document || !document->RootElement()) return false;
    m_document = std::move(document);
    const CZelGuiXmlElement root(m_document->RootElement());
    for (CZelGuiXmlElement section = root.FirstChildElement(); !section.IsEmpty(); section = section.NextSiblingElement()) {
        std::wstring tag;
        section.GetTagName(tag);
        BindSection(tag, section);
    }
    return true;
}

void CZelGuiGlobalSections::BindSection(const std::wstring& tag, const CZelGuiXmlElement& section) {
    // Unrecognised tags are ignored.
    if (SameIgnoringCase(tag, L"DialogList")) BindReader(m_dialogs, section);
    else if (SameIgnoringCase(tag, L"Images")) BindReader(m_images, section);
    else if (SameIgnoringCase(tag, L"Menus")) BindReader(m_menus, section);
    else if (SameIgnoringCase(tag, L"Strings")) BindReader(m_strings, section);
    else if (SameIgnoringCase(tag, L"Fonts")) AddFonts(section);
}

void CZelGuiGlobalSections::AddFonts(const CZelGuiXmlElement& section) {
    for (CZelGuiXmlElement entry = section.FirstChildElement(); !entry.IsEmpty(); entry = entry.NextSiblingElement()) {
        std::wstring name;
        std::wstring data;
        entry.GetTagName(name);
        entry.GetAttribute(L"Data", data);
        // Entries with no name or no Data are skipped; a repeated name, even from a second Fonts
        // section, replaces the earlier entry.
        if (!name.empty() && !data.empty()) m_fonts[name] = ParseFontData(data);
    }
}

void CZelGuiGlobalSections::Free() {
    // The readers are released before the document their elements were taken from.
    m_strings.reset();
    m_dialogs.reset();
    m_images.reset();
    m_menus.reset();
    m_fonts.clear();
    m_document.reset();
}

ZelDword CZelGuiGlobalSections::GetImageResId(const std::wstring& name) {
    if (!m_images) return 0;
    CZelGuiImageRes entry;
    entry.SetXmlElement(CZelGuiXmlElement::FindChild(m_images->Element(), name));
    int32_t id = 0;
    // A missing ResId leaves id at 0; a negative ResId wraps when cast to ZelDword.
    entry.GetIntAttr(L"ResId", id);
    return static_cast<ZelDword>(id);
}

bool CZelGuiGlobalSections::GetString(const std::wstring& name, std::wstring& out) {
    if (!m_strings) return false;
    CZelGuiStringRes entry;
    entry.SetXmlElement(CZelGuiXmlElement::FindChild(m_strings->Element(), name));
    return entry.GetStringAttr(L"Text", out) != 0;
}

bool CZelGuiGlobalSections::GetStringById(int number, std::wstring& out) {
    // Numbered strings are ordinary names of the form ResId(n): 12 looks up "ResId(12)".
    return GetString(L"ResId(" + std::to_wstring(number) + L")", out);
}

int CZelGuiGlobalSections::FindDialog(const std::wstring& name, CZelGuiXmlObject& reader) {
    return m_dialogs ? m_dialogs->FindDialog(name, reader) : 0;
}

bool CZelGuiGlobalSections::BuildMenuModel(const std::wstring& name, ZelMenuModel& model) {
    return m_menus && m_menus->BuildMenuModel(name, model);
}

const ZelFontData* CZelGuiGlobalSections::FindFontData(const std::wstring& name) const {
    // An empty name selects the entry named "Default"; the returned pointer stays valid until Bind
    // or Free clears the table.
    const auto found = m_fonts.find(name.empty() ? L"Default" : name);
    return found == m_fonts.end() ? nullptr : &found->second;
}

}  // namespace ZelGui
