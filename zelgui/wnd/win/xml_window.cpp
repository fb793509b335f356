/*
 * Builds a native window from a layout element in two steps. PlanWindowFromXml reads the
 * rectangle, caption, styles, class name and id into a plan. CreateFromXml then passes that plan
 * to CreateWindowExW and records the handle and class name on the wrapper. Absent attributes leave
 * the plan's defaults in place.
 */
#include "zelgui/wnd/win/xml_window.h"

#include "zelgui/module/win/app_module.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {
namespace {

// Unsigned, because the default rectangle's extent overflows a signed subtraction.
int Extent(LONG from, LONG to) { return static_cast<int>(static_cast<DWORD>(to) - static_cast<DWORD>(from)); }

}  // namespace

ZelWindowPlan PlanWindowFromXml(CZelGuiWnd& window, const CZelGuiXmlElement& element, UINT idOverride) {
    ZelWindowPlan plan;
    // Right and bottom of 0 make Extent return CW_USEDEFAULT again (0 minus 0x80000000 wraps to
    // 0x80000000), so an unread rectangle defaults the size as well as the position.
    plan.rect = RECT{static_cast<LONG>(CW_USEDEFAULT), static_cast<LONG>(CW_USEDEFAULT), 0, 0};
    window.GetRectAttr(element, plan.rect);
    CZelGuiXmlWin reader;
    reader.SetXmlElement(element);
    reader.GetStringAttr(L"Caption", plan.caption);
    reader.GetDwordAttr(L"Style", plan.style);
    reader.GetDwordAttr(L"ExStyle", plan.exStyle);
    reader.GetStringAttr(L"ClassName", plan.xmlClassName);
    ZelDword itemId = 0;
    reader.GetDwordAttr(L"ItemId", itemId);
    // A nonzero idOverride wins; otherwise ItemId is used, or 0 when it is absent.
    plan.id = idOverride ? idOverride : static_cast<UINT>(itemId);
    return plan;
}

HWND CreateFromXml(CZelGuiWnd& window, const CZelGuiXmlElement& element, HWND parent, UINT idOverride,
                   const wchar_t* windowClass) {
    const ZelWindowPlan plan = PlanWindowFromXml(window, element, idOverride);
    window.m_xmlClassName = plan.xmlClassName;
    const RECT& r = plan.rect;
    // Width is right minus left and height is bottom minus top, so Left 10 and Right 40 give 30;
    // the id travels in the menu parameter, which child windows take as their control id.
    HWND created = ::CreateWindowExW(plan.exStyle, windowClass, plan.caption.c_str(), plan.style, r.left, r.top,
                                     Extent(r.left, r.right), Extent(r.top, r.bottom), parent,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(plan.id)),
                                     CZelGuiAppModule::Instance().GetModuleInstance(), nullptr);
    // Stored even when creation fails, which replaces any earlier handle with null.
    window.m_hWnd = created;
    return created;
}

}  // namespace ZelGui
