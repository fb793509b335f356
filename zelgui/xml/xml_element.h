// CZelGuiXmlElement: a handle on one TinyXML element. A handle made by a
// lookup points into its document and never owns; an owning handle keeps a
// private deep copy. Every operation on an empty handle fails or gives empty.
#pragma once

#include <string>

class TiXmlElement;

namespace ZelGui {

class CZelGuiXmlElement {
public:
    CZelGuiXmlElement() = default;
    explicit CZelGuiXmlElement(const TiXmlElement* element);
    // Takes over the source's owned flag: an owning source is deep-copied.
    CZelGuiXmlElement(const CZelGuiXmlElement& other);
    CZelGuiXmlElement& operator=(const CZelGuiXmlElement& other);
    virtual ~CZelGuiXmlElement();

    // Always owns: lets a window outlive the document its layout came from.
    void AssignCopy(const CZelGuiXmlElement& other);

    bool IsEmpty() const { return m_element == nullptr; }
    bool IsOwned() const { return m_owned; }
    const TiXmlElement* Get() const { return m_element; }

    static CZelGuiXmlElement FindChild(const CZelGuiXmlElement& parent, const std::wstring& name);
    CZelGuiXmlElement FirstChildElement() const;
    CZelGuiXmlElement NextSiblingElement() const;
    bool GetTagName(std::wstring& out) const;
    bool GetAttribute(const std::wstring& name, std::wstring& out) const;

private:
    void Assign(const TiXmlElement* element, bool owned);
    void Release();

    TiXmlElement* m_element = nullptr;
    bool m_owned = false;
};

}  // namespace ZelGui
