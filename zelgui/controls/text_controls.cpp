/*
 * Calls the register functions of the label, hyperlink, colour button, drawn check box, picture
 * and check box controls in turn, so one call covers all six.
 */
#include "zelgui/controls/text_controls.h"

#include "zelgui/controls/check_box.h"
#include "zelgui/controls/checkbox_button.h"
#include "zelgui/controls/color_button.h"
#include "zelgui/controls/hyperlink.h"
#include "zelgui/controls/static_ex.h"
#include "zelgui/controls/static_picture.h"

namespace ZelGui {

void RegisterTextControls() {
    RegisterStaticEx();
    RegisterHyperLink();
    RegisterColorButton();
    RegisterCheckboxButton();
    RegisterStaticPicture();
    RegisterCheckBoxes();
}

}  // namespace ZelGui
