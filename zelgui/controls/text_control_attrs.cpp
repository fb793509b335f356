/*
 * Fills each attribute struct from an element's reader. The struct initialisers stand first, and
 * each getter leaves its field alone when the attribute is absent or, for colours, does not parse.
 * Only the label's text colour default comes from the caller.
 */
#include "zelgui/controls/text_control_attrs.h"

#include <cwctype>

namespace ZelGui {
namespace {

// Works on its own copy, lowering each character with towlower, so the cursor name compares
// without regard to case.
std::wstring Lowered(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

}  // namespace

ZelStaticExAttrs ReadStaticExAttrs(CZelGuiXmlObject& reader, ZelDword defaultTextColor) {
    ZelStaticExAttrs attrs;
    // Set before any reading so that an absent or unparsable TextColor leaves the caller's colour
    // in place.
    attrs.textColor = defaultTextColor;
    reader.GetStringAttr(L"Font", attrs.font);
    reader.GetIntAttr(L"PaintStyle", attrs.paintStyle);
    reader.GetDwordAttr(L"TextFlags", attrs.textFlags);
    GetColorAttr(reader, L"TextColor", attrs.textColor);
    GetColorAttr(reader, L"LineColor", attrs.lineColor);
    std::wstring cursor;
    reader.GetStringAttr(L"Cursor", cursor);
    // Whole-string match after lowering: "Hand" and "HAND" select the hand, but "hands" and an
    // empty value do not.
    attrs.handCursor = Lowered(cursor) == L"hand";
    return attrs;
}

ZelHyperLinkAttrs ReadHyperLinkAttrs(CZelGuiXmlObject& reader) {
    ZelHyperLinkAttrs attrs;
    GetColorAttr(reader, L"TextColor", attrs.linkColor);
    reader.GetStringAttr(L"ToolTipText", attrs.toolTip);
    return attrs;
}

ZelColorButtonAttrs ReadColorButtonAttrs(CZelGuiXmlObject& reader) {
    ZelColorButtonAttrs attrs;
    GetColorAttr(reader, L"TextColor", attrs.textColor);
    GetColorAttr(reader, L"BkColor", attrs.frameColor);
    GetColorAttr(reader, L"HotColor", attrs.hotColor);
    GetColorAttr(reader, L"FocusColor", attrs.focusColor);
    return attrs;
}

ZelPictureAttrs ReadPictureAttrs(CZelGuiXmlObject& reader) {
    ZelPictureAttrs attrs;
    reader.GetStringAttr(L"Image", attrs.image);
    reader.GetIntAttr(L"HorCount", attrs.horCount);
    return attrs;
}

}  // namespace ZelGui
