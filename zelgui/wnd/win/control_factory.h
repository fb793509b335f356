// The control factory: ClassName of a layout element -> creator of the
// control (standard controls are registered on first use; skinned controls
// and windowless elements register themselves). Process-wide, until exit;
// an unknown or missing ClassName creates nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "zelgui/wnd/win/zelgui_wnd.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

// A windowless element of a dialog, drawn by the dialog in layout order.
class IZelGuiDirectUI {
public:
    virtual ~IZelGuiDirectUI() = default;
    // Reads the element's rectangle and own attributes; 0 leaves the element out.
    virtual int LoadFromXml(CZelGuiXmlWin& reader) = 0;
    virtual void Draw(HDC dc) = 0;
};

// Creates the control's window from element under parent (id override 0:
// the element's ItemId); null when the window cannot be made.
using ZelControlCreator = std::unique_ptr<CZelGuiWnd> (*)(const CZelGuiXmlElement& element, HWND parent,
                                                          UINT idOverride);
using ZelDirectUICreator = std::unique_ptr<IZelGuiDirectUI> (*)();

// The one recipe of a skinned control T: the window from the element, then
// T's attribute hook with a reader of that element (reader.Element() gives
// its children) and the parent the window was made under:
//     void ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND parent);
// Null when the window cannot be made; the hook never sees a missing window.
template <class T>
std::unique_ptr<T> MakeControlFromXml(const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
    auto control = std::make_unique<T>();
    if (!control->Create(element, parent, idOverride)) return nullptr;
    CZelGuiXmlWin reader;
    reader.SetXmlElement(element);
    control->ApplyXmlAttributes(reader, parent);
    return control;
}

// The recipe as the control factory's creator of T's class name.
template <class T>
std::unique_ptr<CZelGuiWnd> CreateControlFromXml(const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
    return MakeControlFromXml<T>(element, parent, idOverride);
}

// A later registration of the same class name replaces the earlier one.
void RegisterControlCreator(const std::wstring& className, ZelControlCreator creator);
void RegisterDirectUICreator(const std::wstring& className, ZelDirectUICreator creator);

// Whether a layout element of this ClassName makes a control, or a windowless element.
bool IsControlClassName(const std::wstring& className);
bool IsDirectUIClassName(const std::wstring& className);

std::unique_ptr<CZelGuiWnd> CreateXmlControl(const CZelGuiXmlElement& element, HWND parent, UINT idOverride);
// Null when className is not a windowless element's class.
std::unique_ptr<IZelGuiDirectUI> CreateDirectUI(const std::wstring& className);

}  // namespace ZelGui
