// The in-memory dialog template of an XML dialog: the layout decisions
// (style, popup flag, placement, caption) read from the root element, and
// the extended template bytes built from them. Pure; never fails.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "zelgui/xml/xml_element.h"

namespace ZelGui {

constexpr DWORD kDialogDefaultStyle = WS_CHILD | WS_VISIBLE;
// Style="0" stands for a popup, visible, system-menu, minimisable, centred dialog.
constexpr DWORD kDialogZeroStyle = WS_POPUP | WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER | DS_SETFONT;
constexpr size_t kMaxDialogCaption = 254;

struct ZelDialogLayout {
    DWORD style = kDialogDefaultStyle;
    DWORD exStyle = 0;
    bool popup = false;
    // As the template holds them: 16-bit values.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::wstring caption;
};

// Left, Top, Width and Height read independently into left, top, right and
// bottom (missing ones 0); always 1.
int GetDialogRectAttr(const CZelGuiXmlElement& element, RECT& placement);

ZelDialogLayout ReadDialogLayout(const CZelGuiXmlElement& layout);

// An extended dialog template without items, font "MS Shell Dlg" 9 pt GB2312.
std::vector<WORD> BuildDialogTemplate(const ZelDialogLayout& layout);

}  // namespace ZelGui
