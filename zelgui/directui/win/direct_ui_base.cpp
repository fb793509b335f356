#include "zelgui/directui/win/direct_ui_base.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ZelGui {

namespace {

// Saturates rather than wrapping, so a huge Width cannot turn the rectangle inside out.
LONG EndOf(int32_t start, int32_t extent) {
    return static_cast<LONG>(std::clamp<int64_t>(int64_t{start} + extent, INT32_MIN, INT32_MAX));
}

}  // namespace

int CZelGuiDirectUIBase::LoadFromXml(CZelGuiXmlWin& reader) {
    reader.Element().GetTagName(m_name);
    int32_t left = 0, top = 0, width = 0, height = 0;
    reader.GetIntAttr(L"Left", left);
    reader.GetIntAttr(L"Top", top);
    reader.GetIntAttr(L"Width", width);
    reader.GetIntAttr(L"Height", height);
    m_rect = {left, top, EndOf(left, width), EndOf(top, height)};
    return 1;
}

}  // namespace ZelGui
