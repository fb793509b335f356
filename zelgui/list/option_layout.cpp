/*
 * Computes one option's geometry from its index, its kind and the scroll offset; each function is
 * standalone arithmetic. Bands stack kOptionHeight apart from the client top. Parts inside a band
 * sit at fixed offsets from its corner, with radio options indented further. The description box
 * needs the measured title bottom from the caller.
 */
#include "zelgui/list/option_layout.h"

namespace ZelGui {

ZelRect OptionBand(int index, const ZelRect& client, int scrollTop) {
    // Index 2 in a client with top 0, with a band height of 58 and a scroll of 16, gives top 100
    // and bottom 158.
    const int top = client.top + index * kOptionHeight - scrollTop;
    return {client.left, top, client.right, top + kOptionHeight};
}

LayoutPoint ButtonOrigin(const ZelOption& option, const ZelRect& client, int buttonWidth, int scrollTop) {
    const int bandTop = option.index * kOptionHeight - scrollTop;
    if (option.radio) return {client.left + kRadioButtonLeft, bandTop + kRadioButtonTop};
    // A check button is right-aligned by its width: 300 - 10 - 24 = 266.
    return {client.right - kCheckButtonRightMargin - buttonWidth, bandTop + kCheckButtonTop};
}

LayoutPoint IconOrigin(const ZelRect& band) { return {band.left + kIconLeft, band.top + kIconTop}; }

ZelRect TitleBox(const ZelOption& option, const ZelRect& band) {
    const int left = band.left + kTitleLeft + (option.radio ? kRadioTitleIndent : 0);
    return {left, band.top + kTitleTop, band.right, band.bottom};
}

ZelRect DescriptionBox(const ZelRect& titleBox, int titleBottom) {
    return {titleBox.left, titleBottom + kDescriptionGap, titleBox.right, titleBox.bottom};
}

SeparatorLine OptionSeparator(const ZelOption& option, const ZelRect& band) {
    SeparatorLine line;
    line.drawn = option.index > 0;
    line.dotted = option.radio;
    line.left = band.left + (option.radio ? kRadioSeparatorLeft : 0);
    line.right = band.right;
    line.y = band.top;
    return line;
}

int ClampScrollTop(int wanted, int totalHeight, int pageHeight) {
    // When the content fits the page the only position is 0; with 580 total and a 200 page, the
    // lowest position is 380.
    const int lowest = totalHeight > pageHeight ? totalHeight - pageHeight : 0;
    return wanted < 0 ? 0 : (wanted > lowest ? lowest : wanted);
}

std::wstring ButtonImageName(const ZelOption& option) {
    if (option.radio) return option.state ? L"IDB_RADIO_SELECT" : L"IDB_RADIO_UNSELECT";
    return option.state ? L"IDB_DISABLED_DEFENSE" : L"IDB_ENABLED_DEFENSE";
}

}  // namespace ZelGui
