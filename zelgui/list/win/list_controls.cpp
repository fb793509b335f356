/*
 * Registers the option list, the table strip and the report list with the control factory, in that
 * order.
 */
#include "zelgui/list/win/list_controls.h"

#include "zelgui/list/win/list_ctrl.h"
#include "zelgui/list/win/option_list_ctrl.h"
#include "zelgui/list/win/table_ctrl_ex.h"

namespace ZelGui {

void RegisterListControls() {
    RegisterOptionList();
    RegisterTableCtrl();
    RegisterReportList();
}

}  // namespace ZelGui
