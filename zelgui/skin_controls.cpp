/*
 * Lists every skinned control class and windowless element class a layout can name, each paired
 * with its creator, and hands both tables to the control factory. Each control uses the factory's
 * CreateControlFromXml recipe for its type. Windowless elements are only default-constructed here
 * and read their attributes later. Registration assigns into the factory's maps, so calling
 * RegisterSkinControls again rewrites the same entries.
 */
#include "zelgui/skin_controls.h"

#include <memory>

#include "zelgui/controls/win/check_box.h"
#include "zelgui/controls/win/checkbox_button.h"
#include "zelgui/controls/win/color_button.h"
#include "zelgui/controls/win/hyperlink.h"
#include "zelgui/controls/win/image_button.h"
#include "zelgui/controls/win/static_ex.h"
#include "zelgui/controls/win/static_picture.h"
#include "zelgui/controls/win/swatch.h"
#include "zelgui/directui/win/direct_frame.h"
#include "zelgui/directui/win/direct_image.h"
#include "zelgui/directui/win/direct_line.h"
#include "zelgui/directui/win/direct_rect.h"
#include "zelgui/directui/win/direct_text.h"
#include "zelgui/html/win/static_html.h"
#include "zelgui/list/win/list_ctrl.h"
#include "zelgui/list/win/option_list_ctrl.h"
#include "zelgui/list/win/table_ctrl_ex.h"
#include "zelgui/wnd/win/control_factory.h"

namespace ZelGui {
namespace {

// Reads nothing: CZelGuiDlgChildList calls LoadFromXml on the new element and drops it when that
// returns 0.
template <typename Element>
std::unique_ptr<IZelGuiDirectUI> MakeElement() {
    return std::make_unique<Element>();
}

struct SkinControlClass {
    const wchar_t* className;  // exact case, as layouts name it
    ZelControlCreator creator;
};

struct DirectUIClass {
    const wchar_t* className;
    ZelDirectUICreator creator;
};

// A new control is one row here; its creator is always the one recipe.
const SkinControlClass kSkinControls[] = {
    {L"CZelGuiXmlImageButton", &CreateControlFromXml<CZelGuiImageButton>},
    {L"CZelGuiXmlStaticEx", &CreateControlFromXml<CZelGuiStaticEx>},
    {L"CZelGuiXmlHyperlink", &CreateControlFromXml<CZelGuiHyperLink>},
    {L"CZelGuiXmlColorButton", &CreateControlFromXml<CZelGuiColorButton>},
    {L"CZelGuiXmlCheckBoxEx", &CreateControlFromXml<CZelGuiCheckboxButton>},
    {L"CZelGuiXmlPicture", &CreateControlFromXml<CZelGuiStaticPicture>},
    {L"CZelGuiXmlCheckBox", &CreateControlFromXml<CZelGuiCheckbox>},
    {L"CZelGuiXmlRadioBox", &CreateControlFromXml<CZelGuiRadioBox>},
    {L"CZelGuiXmlStaticHtml", &CreateControlFromXml<CZelGuiStaticHtml>},
    {L"CZelGuiXmlOptionListCtrl", &CreateControlFromXml<CZelGuiOptionListCtrl>},
    {L"CZelGuiXmlTableCtrlEx", &CreateControlFromXml<CZelGuiTableCtrlEx>},
    {L"CZelGuiXmlListCtrlEx", &CreateControlFromXml<CZelGuiListImpl>},
    {L"CZelGuiXmlSwatch", &CreateControlFromXml<CZelGuiSwatch>},
};

// Names are matched exactly against a layout element's ClassName, since the factory's maps are
// keyed by the whole wide string.
const DirectUIClass kDirectUIClasses[] = {
    {L"CZelGuiDirectText", &MakeElement<CZelGuiDirectText>},   {L"CZelGuiDirectImage", &MakeElement<CZelGuiDirectImage>},
    {L"CZelGuiDirectRect", &MakeElement<CZelGuiDirectRect>},   {L"CZelGuiDirectLine", &MakeElement<CZelGuiDirectLine>},
    {L"CZelGuiDirectFrame", &MakeElement<CZelGuiDirectFrame>},
};

}  // namespace

void RegisterSkinControls() {
    // The two tables feed separate maps. If a name were in both, CZelGuiDlgChildList would make a
    // windowless element, because it asks for one first.
    for (const SkinControlClass& entry : kSkinControls) RegisterControlCreator(entry.className, entry.creator);
    for (const DirectUIClass& entry : kDirectUIClasses) RegisterDirectUICreator(entry.className, entry.creator);
}

}  // namespace ZelGui
