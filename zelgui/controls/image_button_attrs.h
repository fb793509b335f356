// The attributes a CZelGuiXmlImageButton element gives its button, read
// through the element's reader: a shade button reads nothing else, and the
// three state images count only together. Absent attributes keep the defaults.
#pragma once

#include <cstdint>
#include <string>

#include "zelgui/xml/xml_object.h"

namespace ZelGui {

struct ZelImageButtonAttrs {
    bool shade = false;
    int32_t autoSpring = 0;  // 1: springs back after a click; 0: stays pressed
    std::wstring tooltip;
    ZelDword textColor = 0;
    std::wstring icon;
    bool hasStateImages = false;
    std::wstring normal;
    std::wstring down;
    std::wstring over;
};

ZelImageButtonAttrs ReadImageButtonAttrs(CZelGuiXmlObject& reader);

}  // namespace ZelGui
