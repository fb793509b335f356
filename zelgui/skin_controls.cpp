#include "zelgui/skin_controls.h"

#include "zelgui/controls/win/image_button.h"
#include "zelgui/controls/win/text_controls.h"
#include "zelgui/directui/win/register_direct_ui.h"
#include "zelgui/html/win/static_html.h"
#include "zelgui/list/win/list_controls.h"

namespace ZelGui {

void RegisterSkinControls() {
    RegisterDirectUIElements();
    RegisterImageButton();
    RegisterTextControls();
    RegisterStaticHtml();
    RegisterListControls();
}

}  // namespace ZelGui
