/*
 * Reads the attributes every windowless element shares: its tag as the name, and its rectangle
 * from Left, Top, Width and Height.
 */
#include "zelgui/directui/win/direct_ui_base.h"

#include <cstdint>

#include "zelgui/xml/attr_notation.h"

namespace ZelGui {

int CZelGuiDirectUIBase::LoadFromXml(CZelGuiXmlWin& reader) {
    reader.Element().GetTagName(m_name);
    int32_t left = 0, top = 0, width = 0, height = 0;
    reader.GetIntAttr(L"Left", left);
    reader.GetIntAttr(L"Top", top);
    reader.GetIntAttr(L"Width", width);
    reader.GetIntAttr(L"Height", height);
    // Right and bottom are summed in 64 bits so Left + Width cannot overflow. LayoutCoordinate
    // caps each value at kFarthestLayoutPixel, as the 2147483000 test cases expect.
    m_rect = {LayoutCoordinate(left), LayoutCoordinate(top), LayoutCoordinate(int64_t{left} + width),
              LayoutCoordinate(int64_t{top} + height)};
    return 1;
}

}  // namespace ZelGui
