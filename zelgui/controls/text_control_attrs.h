// The attributes that the label, link, colour button and picture elements
// give their controls, read through the element's reader. Absent attributes,
// and colours that do not parse, keep the defaults below.
#pragma once

#include <cstdint>
#include <string>

#include "zelgui/xml/xml_object.h"

namespace ZelGui {

enum ZelLabelPaintStyle : int32_t {
    kLabelFrame = 1,
    kLabelRules = 2,
    kLabelGradient = 4,
    kLabelTransparent = 8,
};

constexpr uint32_t kLabelDefaultTextFlags = 0x24;  // DT_VCENTER | DT_SINGLELINE
constexpr ZelDword kLinkDefaultColor = 0x00FA9219;
constexpr ZelDword kColorButtonDefaultFrame = 0x00808080;
constexpr ZelDword kColorButtonDefaultHot = 0x004080FF;
constexpr ZelDword kColorButtonDefaultFocus = 0x00C0C0C0;

struct ZelStaticExAttrs {
    std::wstring font;  // empty: the Default font
    int32_t paintStyle = kLabelTransparent;
    ZelDword textFlags = kLabelDefaultTextFlags;
    ZelDword textColor = 0;
    ZelDword lineColor = 0;
    bool handCursor = false;
};

struct ZelHyperLinkAttrs {
    ZelDword linkColor = kLinkDefaultColor;
    std::wstring toolTip;  // empty: the caption stays the link target
};

struct ZelColorButtonAttrs {
    ZelDword textColor = 0;
    ZelDword frameColor = kColorButtonDefaultFrame;
    ZelDword hotColor = kColorButtonDefaultHot;
    ZelDword focusColor = kColorButtonDefaultFocus;
};

struct ZelPictureAttrs {
    std::wstring image;
    int32_t horCount = 0;
};

// The window-text colour is the system's, so the caller supplies it.
ZelStaticExAttrs ReadStaticExAttrs(CZelGuiXmlObject& reader, ZelDword defaultTextColor);
ZelHyperLinkAttrs ReadHyperLinkAttrs(CZelGuiXmlObject& reader);
ZelColorButtonAttrs ReadColorButtonAttrs(CZelGuiXmlObject& reader);
ZelPictureAttrs ReadPictureAttrs(CZelGuiXmlObject& reader);

}  // namespace ZelGui
