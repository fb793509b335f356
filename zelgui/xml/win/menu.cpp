/*
 * Builds a Win32 menu from a ZelMenuModel. The top menu is a menu bar or a popup depending on
 * isMenuBar. Items are appended in model order, and each popup item gets its own popup menu,
 * filled recursively before it is attached.
 */
#include "zelgui/xml/win/menu.h"

namespace ZelGui {
namespace {

// The submenu is filled before it is appended, so it is complete by the time it is attached to its
// parent.
void AppendItems(HMENU menu, const std::vector<ZelMenuItem>& items) {
    for (const ZelMenuItem& item : items) {
        switch (item.kind) {
        case ZelMenuItem::Kind::kSeparator:
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            break;
        case ZelMenuItem::Kind::kString:
            ::AppendMenuW(menu, MF_STRING, item.id, item.caption.c_str());
            break;
        case ZelMenuItem::Kind::kPopup: {
            HMENU popup = ::CreatePopupMenu();
            AppendItems(popup, item.children);
            ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), item.caption.c_str());
            break;
        }
        }
    }
}

}  // namespace

HMENU CreateMenuFromModel(const ZelMenuModel& model) {
    // A menu bar needs CreateMenu; context and tray menus need a popup menu.
    HMENU menu = model.isMenuBar ? ::CreateMenu() : ::CreatePopupMenu();
    // If the top menu cannot be created, nothing is appended and null is returned.
    if (menu) AppendItems(menu, model.items);
    return menu;
}

}  // namespace ZelGui
