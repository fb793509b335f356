/*
 * Maps layout ClassName values to standard window classes and creates the matching control.
 * CreateStandardControl reads the element's ClassName and finds the first table entry with that
 * name. It loads the rich edit library when that class is needed, and returns a wrapper around the
 * new window, or null when the name is unknown or creation fails.
 */
#include "zelgui/wnd/win/std_ctrl.h"

#include <commctrl.h>

namespace ZelGui {
namespace {

// CreateStandardControl compares this by address, so the table must point at this very array and
// not at an equal literal.
constexpr wchar_t kRichEditClass[] = L"RichEdit20W";

// The rich edit class exists once its library is loaded: on first use, for the whole process.
void LoadRichEditLibrary() { static const HMODULE library = ::LoadLibraryW(L"riched20.dll"); (void)library; }

}  // namespace

const std::vector<ZelStandardControl>& StandardControls() {
    // Built on the first call and kept for the life of the process. Several names can share one
    // window class, as the two scroll bars and the group box and button do.
    static const std::vector<ZelStandardControl> controls = {
        {L"CZelGuiXmlStatic", WC_STATICW},
        {L"CZelGuiXmlGroupBox", WC_BUTTONW},
        {L"CZelGuiXmlButton", WC_BUTTONW},
        {L"CZelGuiXmlComboBox", WC_COMBOBOXW},
        {L"CZelGuiXmlListBox", WC_LISTBOXW},
        {L"CZelGuiXmlListView", WC_LISTVIEWW},
        {L"CZelGuiXmlTreeCtrl", WC_TREEVIEWW},
        {L"CZelGuiXmlTableCtrl", WC_TABCONTROLW},
        {L"CZelGuiXmlEdit", WC_EDITW},
        {L"CZelGuiXmlHotkey", HOTKEY_CLASSW},
        {L"CZelGuiXmlRichEdit", kRichEditClass},
        {L"CZelGuiXmlDateTime", DATETIMEPICK_CLASSW},
        {L"CZelGuiXmlMonthCalendar", MONTHCAL_CLASSW},
        {L"CZelGuiXmlHScrollBar", WC_SCROLLBARW},
        {L"CZelGuiXmlVScrollBar", WC_SCROLLBARW},
        {L"CZelGuiXmlSlider", TRACKBAR_CLASSW},
        {L"CZelGuiXmlSpin", UPDOWN_CLASSW},
        {L"CZelGuiXmlProgress", PROGRESS_CLASSW},
        {L"CZelGuiXmlAnimation", ANIMATE_CLASSW},
        {L"CZelGuiXmlIpAddress", WC_IPADDRESSW},
    };
    return controls;
}

std::unique_ptr<CZelGuiWnd> CreateStandardControl(const CZelGuiXmlElement& element, HWND parent, UINT idOverride) {
    std::wstring className;
    element.GetAttribute(L"ClassName", className);
    for (const ZelStandardControl& control : StandardControls()) {
        // An exact, case-sensitive comparison of the whole name. An absent ClassName matches no
        // entry.
        if (className != control.className) continue;
        if (control.windowClass == kRichEditClass) LoadRichEditLibrary();
        auto wrapper = std::make_unique<CZelGuiStdCtrl>();
        // When creation fails, the wrapper is destroyed on return and null is given back.
        if (!wrapper->CreateFromXml(control.windowClass, element, parent, idOverride)) return nullptr;
        return wrapper;
    }
    // An unknown ClassName makes no window; the test expects no window for such entries.
    return nullptr;
}

}  // namespace ZelGui
