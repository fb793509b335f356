/*
 * Registers each class of the table with the control factory, pairing its exact class name with a
 * creator that default-constructs that element. Adding an element means adding one row.
 */
#include "zelgui/directui/win/register_direct_ui.h"

#include "zelgui/directui/win/direct_frame.h"
#include "zelgui/directui/win/direct_image.h"
#include "zelgui/directui/win/direct_line.h"
#include "zelgui/directui/win/direct_rect.h"
#include "zelgui/directui/win/direct_text.h"
#include "zelgui/wnd/win/control_factory.h"

namespace ZelGui {

namespace {

template <typename Element>
std::unique_ptr<IZelGuiDirectUI> MakeElement() {
    return std::make_unique<Element>();
}

struct DirectUIClass {
    const wchar_t* className;
    ZelDirectUICreator creator;
};

const DirectUIClass kDirectUIClasses[] = {
    {L"CZelGuiDirectText", &MakeElement<CZelGuiDirectText>},   {L"CZelGuiDirectImage", &MakeElement<CZelGuiDirectImage>},
    {L"CZelGuiDirectRect", &MakeElement<CZelGuiDirectRect>},   {L"CZelGuiDirectLine", &MakeElement<CZelGuiDirectLine>},
    {L"CZelGuiDirectFrame", &MakeElement<CZelGuiDirectFrame>},
};

}  // namespace

void RegisterDirectUIElements() {
    for (const DirectUIClass& entry : kDirectUIClasses) RegisterDirectUICreator(entry.className, entry.creator);
}

}  // namespace ZelGui
