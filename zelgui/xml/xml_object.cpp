/*
 * Implements the attribute readers on top of the stored element handle: every typed getter goes
 * through the virtual GetStringAttr and then converts the text, so a subclass overriding it
 * changes them all. The free helpers bind a fresh reader to each child, or read several attributes
 * through one reader.
 */
#include "zelgui/xml/xml_object.h"

#include "zelgui/xml/attr_notation.h"

namespace ZelGui {

int CZelGuiXmlObject::SetXmlElement(const CZelGuiXmlElement& element) {
    // Copying keeps the source's ownership: a borrowed handle stays tied to its document.
    m_element = element;
    return 1;
}

int CZelGuiXmlObject::GetIntAttr(const std::wstring& name, int32_t& out) {
    std::wstring text;
    if (!GetStringAttr(name, text)) return 0;
    out = ParseDecimalInt(text);
    return 1;
}

int CZelGuiXmlObject::GetDwordAttr(const std::wstring& name, ZelDword& out) {
    std::wstring text;
    if (!GetStringAttr(name, text)) return 0;
    out = ParseStyleWord(text);
    return 1;
}

int CZelGuiXmlObject::GetStringAttr(const std::wstring& name, std::wstring& out) {
    return m_element.GetAttribute(name, out) ? 1 : 0;
}

int CZelGuiDlgRes::FindDialog(const std::wstring& name, CZelGuiXmlObject& reader) {
    const CZelGuiXmlElement entry = CZelGuiXmlElement::FindChild(m_element, name);
    // The lookup borrows, so reader stays valid only while the element it came from lives.
    return entry.IsEmpty() ? 0 : reader.SetXmlElement(entry);
}

int EnumChildren(const CZelGuiXmlElement& element, CZelGuiXmlDlg::IEnumChildWndCallback* callback) {
    CZelGuiXmlElement child = element.FirstChildElement();
    if (!callback || child.IsEmpty()) return 0;
    for (; !child.IsEmpty(); child = child.NextSiblingElement()) {
        CZelGuiXmlWin reader;
        reader.SetXmlElement(child);
        callback->OnEnumChildWnd(reader);
    }
    return 1;
}

int GetColorAttr(CZelGuiXmlObject& reader, const std::wstring& name, ZelDword& colour) {
    std::wstring text;
    if (!reader.GetStringAttr(name, text)) return 0;
    ParseColor(text, colour);
    return 1;
}

int GetRectAttr(CZelGuiXmlObject& reader, ZelRect& rect) {
    int32_t left = 0;
    int32_t top = 0;
    if (!reader.GetIntAttr(L"Left", left) || !reader.GetIntAttr(L"Top", top)) return 0;
    int32_t width = 0;
    int32_t height = 0;
    // Right and bottom are added in 64 bits, so Left 10 and Width 30 pass 40 to LayoutCoordinate;
    // a missing Width or Height leaves that size at 0.
    reader.GetIntAttr(L"Width", width);
    reader.GetIntAttr(L"Height", height);
    rect = ZelRect{LayoutCoordinate(left), LayoutCoordinate(top), LayoutCoordinate(int64_t{left} + width),
                   LayoutCoordinate(int64_t{top} + height)};
    return 1;
}

}  // namespace ZelGui
