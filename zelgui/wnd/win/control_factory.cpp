/*
 * Holds two process-wide maps from class name to creator: one for windowed controls and one for
 * windowless elements. Each map is built on first use inside its accessor. The control map starts
 * with every standard control, all sharing CreateStandardControl. Registration adds or overwrites
 * entries, and the Create functions look a name up and call its creator.
 */
#include "zelgui/wnd/win/control_factory.h"

#include <map>

#include "zelgui/wnd/win/std_ctrl.h"

namespace ZelGui {
namespace {

std::map<std::wstring, ZelControlCreator>& ControlCreators() {
    // A function-local static, so registrations made during other static initialisation still find
    // a built map.
    static std::map<std::wstring, ZelControlCreator> creators = [] {
        std::map<std::wstring, ZelControlCreator> standard;
        for (const ZelStandardControl& control : StandardControls()) standard[control.className] = &CreateStandardControl;
        return standard;
    }();
    return creators;
}

std::map<std::wstring, ZelDirectUICreator>& DirectUICreators() {
    static std::map<std::wstring, ZelDirectUICreator> creators;
    return creators;
}

}  // namespace

void RegisterControlCreator(const std::wstring& className, ZelControlCreator creator) {
    ControlCreators()[className] = creator;
}

void RegisterDirectUICreator(const std::wstring& className, ZelDirectUICreator creator) {
    DirectUICreators()[className] = creator;
}

bool IsControlClassName(const std::wstring& className) { return ControlCreators().count(className) != 0; }

bool IsDirectUIClassName(const std::wstring& className) { return DirectUICreators().count(className) != 0; }

std::unique_ptr<CZelGuiWnd> CreateXmlControl(const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
    std::wstring className;
    if (!element.GetAttribute(L"ClassName", className)) return nullptr;
    const auto found = ControlCreators().find(className);
    // The creator itself may still return null when the window cannot be made.
    return found == ControlCreators().end() ? nullptr : found->second(element, parent, idOverride);
}

std::unique_ptr<IZelGuiDirectUI> CreateDirectUI(const std::wstring& className) {
    const auto found = DirectUICreators().find(className);
    return found == DirectUICreators().end() ? nullptr : found->second();
}

}  // namespace ZelGui
