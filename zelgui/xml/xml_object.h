// CZelGuiXmlObject and its named subclasses: attribute readers bound to one
// element (the reader holds its own handle, owning or not as assigned).
// Every reader returns nonzero when the attribute is present and leaves its
// output untouched when it is absent.
#pragma once

#include <cstdint>
#include <string>

#include "zelgui/xml/xml_element.h"
#include "zelgui/xml/zel_types.h"

namespace ZelGui {

class CZelGuiXmlObject {
public:
    virtual ~CZelGuiXmlObject() = default;
    virtual int SetXmlElement(const CZelGuiXmlElement& element);
    virtual int GetIntAttr(const std::wstring& name, int32_t& out);
    virtual int GetDwordAttr(const std::wstring& name, ZelDword& out);
    virtual int GetStringAttr(const std::wstring& name, std::wstring& out);

    const CZelGuiXmlElement& Element() const { return m_element; }

protected:
    CZelGuiXmlElement m_element;
};

class CZelGuiXmlWin : public CZelGuiXmlObject {};
class CZelGuiXmlMenuItem : public CZelGuiXmlObject {};
class CZelGuiStringRes : public CZelGuiXmlObject {};
class CZelGuiImageRes : public CZelGuiXmlObject {};

class CZelGuiXmlDlg : public CZelGuiXmlObject {
public:
    class IEnumChildWndCallback {
    public:
        virtual ~IEnumChildWndCallback() = default;
        // Nonzero when something was made of the child; the walk ignores it.
        virtual int OnEnumChildWnd(CZelGuiXmlWin& child) = 0;
    };
};

class CZelGuiDlgRes : public CZelGuiXmlObject {
public:
    // Binds reader to the dialog entry named name; 0 when there is none.
    virtual int FindDialog(const std::wstring& name, CZelGuiXmlObject& reader);
};

// Offers every child element of element, in order, to callback through a
// CZelGuiXmlWin; 0 for an empty element, no callback or no children.
int EnumChildren(const CZelGuiXmlElement& element, CZelGuiXmlDlg::IEnumChildWndCallback* callback);

// 1 whenever the attribute is present, even when its text is not a colour.
int GetColorAttr(CZelGuiXmlObject& reader, const std::wstring& name, ZelDword& colour);

// Left/Top are required (else rect stays untouched); Width/Height are added when present.
int GetRectAttr(CZelGuiXmlObject& reader, ZelRect& rect);

}  // namespace ZelGui
