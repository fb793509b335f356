/*
 * Reads the portable rectangle notation and copies it into a RECT only when that read returns
 * nonzero.
 */
#include "zelgui/xml/win/rect_attr.h"

namespace ZelGui {

int GetRectAttr(CZelGuiXmlObject& reader, RECT& rect) {
    ZelRect read;
    if (!GetRectAttr(reader, read)) return 0;
    rect = RECT{read.left, read.top, read.right, read.bottom};
    return 1;
}

}  // namespace ZelGui
