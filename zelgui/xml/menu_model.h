// Menus of the "Menus" section as a plain item tree (CZelGuiMenuRes reads
// them; the Win32 layer turns a model into a menu handle). A missing entry
// gives no model; items without Caption are skipped.
#pragma once

#include <string>
#include <vector>

#include "zelgui/xml/xml_object.h"

namespace ZelGui {

// Every backslash-t pair becomes a tab (it separates an accelerator text).
std::wstring ExpandMenuCaption(const std::wstring& caption);

struct ZelMenuItem {
    enum class Kind { kSeparator, kString, kPopup };
    Kind kind = Kind::kSeparator;
    std::wstring caption;
    ZelDword id = 0;
    std::vector<ZelMenuItem> children;
};

struct ZelMenuModel {
    bool isMenuBar = false;
    std::vector<ZelMenuItem> items;
};

class CZelGuiMenuRes : public CZelGuiXmlObject {
public:
    // False when the section has no entry named name.
    bool BuildMenuModel(const std::wstring& name, ZelMenuModel& model);
};

}  // namespace ZelGui
