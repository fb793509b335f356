/*
 * Reads an image button's attributes from its element: a Type of exactly Shade returns at once
 * with only shade set, and otherwise every other attribute is read.
 */
#include "zelgui/controls/image_button_attrs.h"

namespace ZelGui {

ZelImageButtonAttrs ReadImageButtonAttrs(CZelGuiXmlObject& reader) {
    ZelImageButtonAttrs attrs;
    std::wstring type;
    reader.GetStringAttr(L"Type", type);
    // Exact and case-sensitive: "shade" stays an image button.
    attrs.shade = type == L"Shade";
    if (attrs.shade) return attrs;
    reader.GetIntAttr(L"Auto", attrs.autoSpring);
    reader.GetStringAttr(L"Tooltip", attrs.tooltip);
    GetColorAttr(reader, L"TextColor", attrs.textColor);
    reader.GetStringAttr(L"Icon", attrs.icon);
    std::wstring normal, down, over;
    reader.GetStringAttr(L"Normal", normal);
    reader.GetStringAttr(L"Down", down);
    reader.GetStringAttr(L"Over", over);
    // Any missing or empty state image leaves all three fields empty.
    attrs.hasStateImages = !normal.empty() && !down.empty() && !over.empty();
    if (attrs.hasStateImages) {
        attrs.normal = normal;
        attrs.down = down;
        attrs.over = over;
    }
    return attrs;
}

}  // namespace ZelGui
