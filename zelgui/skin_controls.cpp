#include "zelgui/skin_controls.h"

#include "zelgui/controls/image_button.h"
#include "zelgui/controls/text_controls.h"
#include "zelgui/directui/win/register_direct_ui.h"
#include "zelgui/html/win/static_html.h"
#include "zelgui/list/list_controls.h"

namespace ZelGui {

void RegisterSkinControls() {
    RegisterDirectUIElements();
    RegisterImageButton();
    RegisterTextControls();
    RegisterStaticHtml();
    RegisterListControls();
}

}  // namespace ZelGui
