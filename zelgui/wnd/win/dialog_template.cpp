/*
 * Turns a dialog's root element into layout decisions, then into the words of an extended dialog
 * template. ReadDialogLayout reads Style, ExStyle, Caption and placement, settles the popup flag
 * and the final style, and cuts placement to 16 bits and the caption to its limit.
 * BuildDialogTemplate writes an item-less header, the caption and a fixed font through
 * TemplateWriter, which only appends 16-bit words.
 */
#include "zelgui/wnd/win/dialog_template.h"

#include <algorithm>

#include "zelgui/xml/xml_object.h"

namespace ZelGui {
namespace {

// This extended style alone is enough to mark a dialog as a popup.
constexpr DWORD kPopupExStyle = WS_EX_APPWINDOW;
constexpr WORD kFontPointSize = 9;
constexpr WORD kFontWeight = FW_NORMAL;
constexpr BYTE kFontCharset = GB2312_CHARSET;
const wchar_t kFontFace[] = L"MS Shell Dlg";

class TemplateWriter {
public:
    void Word(WORD value) { m_words.push_back(value); }
    // Low word first, so 0x800A0840 is written as 0x0840, then 0x800A.
    void Dword(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const std::wstring& text) {
        for (wchar_t c : text) Word(static_cast<WORD>(c));
        Word(0);
    }
    std::vector<WORD> Take() { return std::move(m_words); }

private:
    std::vector<WORD> m_words;
};

// Keeps the low 16 bits as a signed value: 70000 gives 4464 and 65535 gives -1.
int ToTemplateUnit(int32_t value) { return static_cast<short>(value); }

}  // namespace

int GetDialogRectAttr(const CZelGuiXmlElement& element, RECT& placement) {
    CZelGuiXmlDlg reader;
    reader.SetXmlElement(element);
    int32_t values[4] = {};
    reader.GetIntAttr(L"Left", values[0]);
    reader.GetIntAttr(L"Top", values[1]);
    reader.GetIntAttr(L"Width", values[2]);
    reader.GetIntAttr(L"Height", values[3]);
    // Width and Height land in right and bottom as sizes, not edges.
    placement = RECT{values[0], values[1], values[2], values[3]};
    return 1;
}

ZelDialogLayout ReadDialogLayout(const CZelGuiXmlElement& element) {
    CZelGuiXmlDlg reader;
    reader.SetXmlElement(element);
    ZelDialogLayout layout;
    reader.GetDwordAttr(L"Style", layout.style);
    reader.GetDwordAttr(L"ExStyle", layout.exStyle);
    reader.GetStringAttr(L"Caption", layout.caption);
    // Popup is judged before the zero style is substituted. Style 0 alone is therefore not a popup
    // and keeps WS_VISIBLE, even though the zero style includes WS_POPUP.
    layout.popup = (layout.style & WS_POPUP) || (layout.exStyle & kPopupExStyle);
    if (layout.style == 0) layout.style = kDialogZeroStyle;
    layout.style |= DS_SETFONT;
    // A popup dialog is shown by its owner once it is placed.
    if (layout.popup) layout.style &= ~WS_VISIBLE;
    RECT placement;
    GetDialogRectAttr(element, placement);
    layout.x = ToTemplateUnit(placement.left);
    layout.y = ToTemplateUnit(placement.top);
    layout.width = ToTemplateUnit(placement.right);
    layout.height = ToTemplateUnit(placement.bottom);
    layout.caption.resize(std::min(layout.caption.size(), kMaxDialogCaption));
    return layout;
}

std::vector<WORD> BuildDialogTemplate(const ZelDialogLayout& layout) {
    TemplateWriter writer;
    writer.Word(1);       // version
    writer.Word(0xFFFF);  // extended-template signature
    writer.Dword(0);      // help id
    writer.Dword(layout.exStyle);
    writer.Dword(layout.style);
    writer.Word(0);  // no items: the children come from the layout
    writer.Word(static_cast<WORD>(layout.x));
    writer.Word(static_cast<WORD>(layout.y));
    writer.Word(static_cast<WORD>(layout.width));
    writer.Word(static_cast<WORD>(layout.height));
    writer.Word(0);  // no menu
    writer.Word(0);  // the system dialog class
    writer.Text(layout.caption);
    writer.Word(kFontPointSize);
    writer.Word(kFontWeight);
    writer.Word(MAKEWORD(0, kFontCharset));  // italic, charset
    writer.Text(kFontFace);
    return writer.Take();
}

}  // namespace ZelGui
