/*
 * This gathers the registration routines of the label, hyperlink, colour button, check-box button,
 * picture and check boxes into a single call, made in the order shown.
 */
#include "zelgui/controls/win/text_controls.h"

#include "zelgui/controls/win/check_box.h"
#include "zelgui/controls/win/checkbox_button.h"
#include "zelgui/controls/win/color_button.h"
#include "zelgui/controls/win/hyperlink.h"
#include "zelgui/controls/win/static_ex.h"
#include "zelgui/controls/win/static_picture.h"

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
