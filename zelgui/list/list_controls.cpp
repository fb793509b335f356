/*
 * Registers the option list, the table and the report list with one call.
 */
#include "zelgui/list/list_controls.h"

#include "zelgui/list/list_ctrl.h"
#include "zelgui/list/option_list_ctrl.h"
#include "zelgui/list/table_ctrl_ex.h"

namespace ZelGui {

void RegisterListControls() {
    RegisterOptionList();
    RegisterTableCtrl();
    RegisterReportList();
}

}  // namespace ZelGui
