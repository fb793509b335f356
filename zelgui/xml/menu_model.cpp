/*
 * Turns one named entry of the menu section into a ZelMenuModel tree. The entry's own IsPopup
 * attribute decides whether the model is a menu bar. Each child element is then read in document
 * order: with no Caption it is skipped, with an empty or "-" caption it becomes a separator, and
 * otherwise it becomes a string or a popup whose children are read the same way.
 */
#include "zelgui/xml/menu_model.h"

namespace ZelGui {
namespace {

// Only the exact text "1" counts. A missing attribute, "0" or "true" all read as false.
bool ReadsAsPopup(CZelGuiXmlObject& reader) {
    std::wstring flag;
    return reader.GetStringAttr(L"IsPopup", flag) && flag == L"1";
}

std::vector<ZelMenuItem> ReadMenuItems(const CZelGuiXmlElement& parent) {
    std::vector<ZelMenuItem> items;
    for (CZelGuiXmlElement child = parent.FirstChildElement(); !child.IsEmpty(); child = child.NextSiblingElement()) {
        CZelGuiXmlMenuItem reader;
        reader.SetXmlElement(child);
        std::wstring caption;
        // Items without Caption are dropped before an item is even created, so they shift the
        // positions of the items after them.
        if (!reader.GetStringAttr(L"Caption", caption)) continue;
        ZelMenuItem item;
        item.caption = ExpandMenuCaption(caption);
        // A separator keeps the default kind and id 0, and its child elements are never read.
        if (!item.caption.empty() && item.caption != L"-") {
            // The result is ignored, so a missing or unreadable ItemId leaves id at 0.
            reader.GetDwordAttr(L"ItemId", item.id);
            item.kind = ReadsAsPopup(reader) ? ZelMenuItem::Kind::kPopup : ZelMenuItem::Kind::kString;
            // Recursion follows the nesting of Item elements, so a popup's children are read with
            // the same rules.
            if (item.kind == ZelMenuItem::Kind::kPopup) item.children = ReadMenuItems(child);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::wstring ExpandMenuCaption(const std::wstring& caption) {
    std::wstring expanded;
    for (size_t pos = 0; pos < caption.size(); ++pos) {
        // The bounds check stops a final lone backslash from reading past the end; such a
        // backslash is copied as it is.
        if (caption[pos] == L'\\' && pos + 1 < caption.size() && caption[pos + 1] == L't') {
            expanded += L'\t';
            // Skips the 't', which has already been consumed as part of the tab.
            ++pos;
        } else {
            expanded += caption[pos];
        }
    }
    return expanded;
}

bool CZelGuiMenuRes::BuildMenuModel(const std::wstring& name, ZelMenuModel& model) {
    const CZelGuiXmlElement entry = CZelGuiXmlElement::FindChild(m_element, name);
    if (entry.IsEmpty()) return false;
    CZelGuiXmlMenuItem reader;
    reader.SetXmlElement(entry);
    // The entry's own IsPopup marks a menu bar, unlike items, where the same flag marks a submenu.
    model.isMenuBar = ReadsAsPopup(reader);
    model.items = ReadMenuItems(entry);
    return true;
}

}  // namespace ZelGui
