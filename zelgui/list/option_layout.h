// Where an option's parts go inside the list's client area: its band, its
// button, icon, title and separator, and which images its button shows.
// Pure arithmetic on client coordinates already offset by the scroll position.
#pragma once

#include <string>

#include "zelgui/xml/zel_types.h"
#include "zelgui/list/option_list_model.h"

namespace ZelGui {

constexpr int kRadioButtonLeft = 60;
constexpr int kRadioButtonTop = 16;
constexpr int kCheckButtonRightMargin = 10;
constexpr int kCheckButtonTop = 8;
constexpr int kIconLeft = 20;
constexpr int kIconTop = 14;
constexpr int kTitleLeft = 60;
constexpr int kRadioTitleIndent = 20;
constexpr int kTitleTop = 16;
constexpr int kDescriptionGap = 8;
constexpr int kRadioSeparatorLeft = 60;

struct LayoutPoint {
    int x = 0;
    int y = 0;
};

inline bool operator==(const LayoutPoint& a, const LayoutPoint& b) { return a.x == b.x && a.y == b.y; }

// The option's band: full client width, kOptionHeight high, scrolled by scrollTop.
ZelRect OptionBand(int index, const ZelRect& client, int scrollTop);

// The button keeps its own size; only its top-left corner is decided.
LayoutPoint ButtonOrigin(const ZelOption& option, const ZelRect& client, int buttonWidth, int scrollTop);

LayoutPoint IconOrigin(const ZelRect& band);
// The title's box; its bottom is the band's, the measured text decides where the description starts.
ZelRect TitleBox(const ZelOption& option, const ZelRect& band);
ZelRect DescriptionBox(const ZelRect& titleBox, int titleBottom);

struct SeparatorLine {
    bool drawn = false;
    bool dotted = false;
    int left = 0;
    int right = 0;
    int y = 0;
};

// Along the band's top edge; the first option has none.
SeparatorLine OptionSeparator(const ZelOption& option, const ZelRect& band);

// A scroll position the list can take: from 0 to what leaves the last page full.
int ClampScrollTop(int wanted, int totalHeight, int pageHeight);

// The image the button shows in all three of its states.
std::wstring ButtonImageName(const ZelOption& option);

}  // namespace ZelGui
