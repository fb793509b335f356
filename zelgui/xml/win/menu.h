// A menu handle built from a menu model of the "Menus" section. The caller
// owns the menu; null when the top menu cannot be created.
#pragma once

#include <windows.h>

#include "zelgui/xml/menu_model.h"

namespace ZelGui {

HMENU CreateMenuFromModel(const ZelMenuModel& model);

}  // namespace ZelGui
