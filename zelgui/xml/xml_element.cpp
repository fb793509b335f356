/*
 * Wraps a TiXmlElement pointer that is either borrowed from a document or an owned clone. Copying
 * an owning wrapper clones the element again, so each owner deletes only its own copy. Navigation
 * and lookups return borrowing wrappers, and an empty wrapper yields empty results, so loops over
 * children simply end. Names and values are converted between wide text and UTF-8 at this
 * boundary.
 */
#include "zelgui/xml/xml_element.h"

#include <tinyxml.h>

#include "zelgui/xml/utf_text.h"

namespace ZelGui {

// Borrows the element, which must outlive the wrapper.
CZelGuiXmlElement::CZelGuiXmlElement(const TiXmlElement* element) { Assign(element, false); }

// The copy takes over the source's mode: a borrowed element stays shared, while an owned one is
// cloned.
CZelGuiXmlElement::CZelGuiXmlElement(const CZelGuiXmlElement& other) { Assign(other.m_element, other.m_owned); }

CZelGuiXmlElement& CZelGuiXmlElement::operator=(const CZelGuiXmlElement& other) {
    if (this != &other) Assign(other.m_element, other.m_owned);
    return *this;
}

CZelGuiXmlElement::~CZelGuiXmlElement() { Release(); }

// Always clones, so the result owns its element even when other only borrows.
void CZelGuiXmlElement::AssignCopy(const CZelGuiXmlElement& other) {
    if (this != &other) Assign(other.m_element, true);
}

void CZelGuiXmlElement::Assign(const TiXmlElement* element, bool owned) {
    TiXmlElement* adopted = const_cast<TiXmlElement*>(element);
    if (owned && element) {
        // The clone is taken before Release, so the source is still alive while it is copied.
        TiXmlNode* copy = element->Clone();
        adopted = copy ? copy->ToElement() : nullptr;
    }
    Release();
    m_element = adopted;
    // A failed clone leaves the wrapper empty and not owning.
    m_owned = owned && adopted;
}

void CZelGuiXmlElement::Release() {
    // Borrowed pointers are never deleted.
    if (m_owned) delete m_element;
    m_element = nullptr;
    m_owned = false;
}

CZelGuiXmlElement CZelGuiXmlElement::FindChild(const CZelGuiXmlElement& parent, const std::wstring& name) {
    if (parent.IsEmpty()) return CZelGuiXmlElement();
    // Finds only the first direct child with exactly this tag name, so names are case-sensitive.
    // No match gives an empty wrapper.
    return CZelGuiXmlElement(parent.m_element->FirstChildElement(WideToUtf8(name).c_str()));
}

CZelGuiXmlElement CZelGuiXmlElement::FirstChildElement() const {
    // On an empty wrapper this gives another empty wrapper, which ends loops over children.
    return CZelGuiXmlElement(m_element ? m_element->FirstChildElement() : nullptr);
}

CZelGuiXmlElement CZelGuiXmlElement::NextSiblingElement() const {
    return CZelGuiXmlElement(m_element ? m_element->NextSiblingElement() : nullptr);
}

bool CZelGuiXmlElement::GetTagName(std::wstring& out) const {
    if (!m_element) return false;
    out = Utf8ToWide(m_element->Value());
    return true;
}

bool CZelGuiXmlElement::GetAttribute(const std::wstring& name, std::wstring& out) const {
    // A missing attribute or an empty wrapper returns false and leaves out unchanged.
    const char* value = m_element ? m_element->Attribute(WideToUtf8(name).c_str()) : nullptr;
    if (!value) return false;
    out = Utf8ToWide(value);
    return true;
}

}  // namespace ZelGui
