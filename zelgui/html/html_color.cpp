/*
 * Turns an HTML colour attribute into a ZelColor, or nothing when it cannot be read.
 * ParseHtmlColor picks the form by the first character. A '#' takes exactly six hex digits, and a
 * decimal digit starts a decimal or 0x number. Anything else is looked up first among the colour
 * keywords and then among the system colour names, which the caller's callback resolves. Both
 * tables are built once, on first use, as function-local statics.
 */
#include "zelgui/html/html_color.h"

#include <map>

namespace ZelGui {
namespace {

// The CSS colour keywords with the CSS values (not the X11 ones: CSS green is 0x008000).
const std::map<std::wstring, ZelColor>& NamedColors() {
    // Keys match exactly and case-sensitively, so "Red" or " red" finds nothing. Aliases such as
    // aqua and cyan, or fuchsia and magenta, are separate entries with one value. The static is
    // initialised once, even with concurrent first calls.
    static const std::map<std::wstring, ZelColor> colors = {
        {L"aqua", MakeZelColor(0x00, 0xff, 0xff)},
        {L"black", MakeZelColor(0x00, 0x00, 0x00)},
        {L"blue", MakeZelColor(0x00, 0x00, 0xff)},
        {L"brown", MakeZelColor(0xa5, 0x2a, 0x2a)},
        {L"cyan", MakeZelColor(0x00, 0xff, 0xff)},
        {L"gold", MakeZelColor(0xff, 0xd7, 0x00)},
        {L"gray", MakeZelColor(0x80, 0x80, 0x80)},
        {L"green", MakeZelColor(0x00, 0x80, 0x00)},
        {L"magenta", MakeZelColor(0xff, 0x00, 0xff)},
        {L"maroon", MakeZelColor(0x80, 0x00, 0x00)},
        {L"navy", MakeZelColor(0x00, 0x00, 0x80)},
        {L"olive", MakeZelColor(0x80, 0x80, 0x00)},
        {L"orange", MakeZelColor(0xff, 0xa5, 0x00)},
        {L"pink", MakeZelColor(0xff, 0xc0, 0xcb)},
        {L"purple", MakeZelColor(0x80, 0x00, 0x80)},
        {L"red", MakeZelColor(0xff, 0x00, 0x00)},
        {L"silver", MakeZelColor(0xc0, 0xc0, 0xc0)},
        {L"snow", MakeZelColor(0xff, 0xfa, 0xfa)},
        {L"violet", MakeZelColor(0xee, 0x82, 0xee)},
        {L"white", MakeZelColor(0xff, 0xff, 0xff)},
        {L"yellow", MakeZelColor(0xff, 0xff, 0x00)},
        {L"aliceblue", MakeZelColor(0xf0, 0xf8, 0xff)},
        {L"antiquewhite", MakeZelColor(0xfa, 0xeb, 0xd7)},
        {L"aquamarine", MakeZelColor(0x7f, 0xff, 0xd4)},
        {L"azure", MakeZelColor(0xf0, 0xff, 0xff)},
        {L"beige", MakeZelColor(0xf5, 0xf5, 0xdc)},
        {L"bisque", MakeZelColor(0xff, 0xe4, 0xc4)},
        {L"blanchedalmond", MakeZelColor(0xff, 0xeb, 0xcd)},
        {L"blueviolet", MakeZelColor(0x8a, 0x2b, 0xe2)},
        {L"burlywood", MakeZelColor(0xde, 0xb8, 0x87)},
        {L"cadetblue", MakeZelColor(0x5f, 0x9e, 0xa0)},
        {L"chartreuse", MakeZelColor(0x7f, 0xff, 0x00)},
        {L"chocolate", MakeZelColor(0xd2, 0x69, 0x1e)},
        {L"coral", MakeZelColor(0xff, 0x7f, 0x50)},
        {L"cornflowerblue", MakeZelColor(0x64, 0x95, 0xed)},
        {L"cornsilk", MakeZelColor(0xff, 0xf8, 0xdc)},
        {L"crimson", MakeZelColor(0xdc, 0x14, 0x3c)},
        {L"darkblue", MakeZelColor(0x00, 0x00, 0x8b)},
        {L"darkcyan", MakeZelColor(0x00, 0x8b, 0x8b)},
        {L"darkgoldenrod", MakeZelColor(0xb8, 0x86, 0x0b)},
        {L"darkgray", MakeZelColor(0xa9, 0xa9, 0xa9)},
        {L"darkgreen", MakeZelColor(0x00, 0x64, 0x00)},
        {L"darkkhaki", MakeZelColor(0xbd, 0xb7, 0x6b)},
        {L"darkmagenta", MakeZelColor(0x8b, 0x00, 0x8b)},
        {L"darkolivegreen", MakeZelColor(0x55, 0x6b, 0x2f)},
        {L"darkorange", MakeZelColor(0xff, 0x8c, 0x00)},
        {L"darkorchid", MakeZelColor(0x99, 0x32, 0xcc)},
        {L"darkred", MakeZelColor(0x8b, 0x00, 0x00)},
        {L"darksalmon", MakeZelColor(0xe9, 0x96, 0x7a)},
        {L"darkseagreen", MakeZelColor(0x8f, 0xbc, 0x8f)},
        {L"darkslateblue", MakeZelColor(0x48, 0x3d, 0x8b)},
        {L"darkslategray", MakeZelColor(0x2f, 0x4f, 0x4f)},
        {L"darkturquoise", MakeZelColor(0x00, 0xce, 0xd1)},
        {L"darkviolet", MakeZelColor(0x94, 0x00, 0xd3)},
        {L"deeppink", MakeZelColor(0xff, 0x14, 0x93)},
        {L"deepskyblue", MakeZelColor(0x00, 0xbf, 0xff)},
        {L"dimgray", MakeZelColor(0x69, 0x69, 0x69)},
        {L"dodgerblue", MakeZelColor(0x1e, 0x90, 0xff)},
        {L"firebrick", MakeZelColor(0xb2, 0x22, 0x22)},
        {L"floralwhite", MakeZelColor(0xff, 0xfa, 0xf0)},
        {L"forestgreen", MakeZelColor(0x22, 0x8b, 0x22)},
        {L"fuchsia", MakeZelColor(0xff, 0x00, 0xff)},
        {L"gainsboro", MakeZelColor(0xdc, 0xdc, 0xdc)},
        {L"ghostwhite", MakeZelColor(0xf8, 0xf8, 0xff)},
        {L"goldenrod", MakeZelColor(0xda, 0xa5, 0x20)},
        {L"greenyellow", MakeZelColor(0xad, 0xff, 0x2f)},
        {L"honeydew", MakeZelColor(0xf0, 0xff, 0xf0)},
        {L"hotpink", MakeZelColor(0xff, 0x69, 0xb4)},
        {L"indianred", MakeZelColor(0xcd, 0x5c, 0x5c)},
        {L"indigo", MakeZelColor(0x4b, 0x00, 0x82)},
        {L"ivory", MakeZelColor(0xff, 0xff, 0xf0)},
        {L"khaki", MakeZelColor(0xf0, 0xe6, 0x8c)},
        {L"lavender", MakeZelColor(0xe6, 0xe6, 0xfa)},
        {L"lavenderblush", MakeZelColor(0xff, 0xf0, 0xf5)},
        {L"lawngreen", MakeZelColor(0x7c, 0xfc, 0x00)},
        {L"lemonchiffon", MakeZelColor(0xff, 0xfa, 0xcd)},
        {L"lightblue", MakeZelColor(0xad, 0xd8, 0xe6)},
        {L"lightcoral", MakeZelColor(0xf0, 0x80, 0x80)},
        {L"lightcyan", MakeZelColor(0xe0, 0xff, 0xff)},
        {L"lightgoldenrodyellow", MakeZelColor(0xfa, 0xfa, 0xd2)},
        {L"lightgreen", MakeZelColor(0x90, 0xee, 0x90)},
        {L"lightgrey", MakeZelColor(0xd3, 0xd3, 0xd3)},
        {L"lightpink", MakeZelColor(0xff, 0xb6, 0xc1)},
        {L"lightsalmon", MakeZelColor(0xff, 0xa0, 0x7a)},
        {L"lightseagreen", MakeZelColor(0x20, 0xb2, 0xaa)},
        {L"lightskyblue", MakeZelColor(0x87, 0xce, 0xfa)},
        {L"lightslategray", MakeZelColor(0x77, 0x88, 0x99)},
        {L"lightsteelblue", MakeZelColor(0xb0, 0xc4, 0xde)},
        {L"lightyellow", MakeZelColor(0xff, 0xff, 0xe0)},
        {L"lime", MakeZelColor(0x00, 0xff, 0x00)},
        {L"limegreen", MakeZelColor(0x32, 0xcd, 0x32)},
        {L"linen", MakeZelColor(0xfa, 0xf0, 0xe6)},
        {L"mediumaquamarine", MakeZelColor(0x66, 0xcd, 0xaa)},
        {L"mediumblue", MakeZelColor(0x00, 0x00, 0xcd)},
        {L"mediumorchid", MakeZelColor(0xba, 0x55, 0xd3)},
        {L"mediumpurple", MakeZelColor(0x93, 0x70, 0xdb)},
        {L"mediumseagreen", MakeZelColor(0x3c, 0xb3, 0x71)},
        {L"mediumslateblue", MakeZelColor(0x7b, 0x68, 0xee)},
        {L"mediumspringgreen", MakeZelColor(0x00, 0xfa, 0x9a)},
        {L"mediumturquoise", MakeZelColor(0x48, 0xd1, 0xcc)},
        {L"mediumvioletred", MakeZelColor(0xc7, 0x15, 0x85)},
        {L"midnightblue", MakeZelColor(0x19, 0x19, 0x70)},
        {L"mintcream", MakeZelColor(0xf5, 0xff, 0xfa)},
        {L"mistyrose", MakeZelColor(0xff, 0xe4, 0xe1)},
        {L"moccasin", MakeZelColor(0xff, 0xe4, 0xb5)},
        {L"navajowhite", MakeZelColor(0xff, 0xde, 0xad)},
        {L"oldlace", MakeZelColor(0xfd, 0xf5, 0xe6)},
        {L"olivedrab", MakeZelColor(0x6b, 0x8e, 0x23)},
        {L"orangered", MakeZelColor(0xff, 0x45, 0x00)},
        {L"orchid", MakeZelColor(0xda, 0x70, 0xd6)},
        {L"palegoldenrod", MakeZelColor(0xee, 0xe8, 0xaa)},
        {L"palegreen", MakeZelColor(0x98, 0xfb, 0x98)},
        {L"paleturquoise", MakeZelColor(0xaf, 0xee, 0xee)},
        {L"palevioletred", MakeZelColor(0xdb, 0x70, 0x93)},
        {L"papayawhip", MakeZelColor(0xff, 0xef, 0xd5)},
        {L"peachpuff", MakeZelColor(0xff, 0xda, 0xb9)},
        {L"peru", MakeZelColor(0xcd, 0x85, 0x3f)},
        {L"plum", MakeZelColor(0xdd, 0xa0, 0xdd)},
        {L"powderblue", MakeZelColor(0xb0, 0xe0, 0xe6)},
        {L"rosybrown", MakeZelColor(0xbc, 0x8f, 0x8f)},
        {L"royalblue", MakeZelColor(0x41, 0x69, 0xe1)},
        {L"saddlebrown", MakeZelColor(0x8b, 0x45, 0x13)},
        {L"salmon", MakeZelColor(0xfa, 0x80, 0x72)},
        {L"sandybrown", MakeZelColor(0xf4, 0xa4, 0x60)},
        {L"seagreen", MakeZelColor(0x2e, 0x8b, 0x57)},
        {L"seashell", MakeZelColor(0xff, 0xf5, 0xee)},
        {L"sienna", MakeZelColor(0xa0, 0x52, 0x2d)},
        {L"skyblue", MakeZelColor(0x87, 0xce, 0xeb)},
        {L"slateblue", MakeZelColor(0x6a, 0x5a, 0xcd)},
        {L"slategray", MakeZelColor(0x70, 0x80, 0x90)},
        {L"springgreen", MakeZelColor(0x00, 0xff, 0x7f)},
        {L"steelblue", MakeZelColor(0x46, 0x82, 0xb4)},
        {L"tan", MakeZelColor(0xd2, 0xb4, 0x8c)},
        {L"teal", MakeZelColor(0x00, 0x80, 0x80)},
        {L"thistle", MakeZelColor(0xd8, 0xbf, 0xd8)},
        {L"tomato", MakeZelColor(0xff, 0x63, 0x47)},
        {L"turquoise", MakeZelColor(0x40, 0xe0, 0xd0)},
        {L"wheat", MakeZelColor(0xf5, 0xde, 0xb3)},
        {L"whitesmoke", MakeZelColor(0xf5, 0xf5, 0xf5)},
        {L"yellowgreen", MakeZelColor(0x9a, 0xcd, 0x32)},
    };
    // A reference to the static is returned, so every lookup shares one map.
    return colors;
}

// The platform's numbering of its system colours.
const std::map<std::wstring, int>& SystemColorNames() {
    // Several names share a number; buttonface and threedface are both 15, so two spellings reach
    // one system colour. The map holds only these indices, and the callback turns them into
    // colours.
    static const std::map<std::wstring, int> names = {
        {L"scrollbar", 0},
        {L"background", 1},
        {L"activecaption", 2},
        {L"inactivecaption", 3},
        {L"menu", 4},
        {L"window", 5},
        {L"windowframe", 6},
        {L"menutext", 7},
        {L"windowtext", 8},
        {L"captiontext", 9},
        {L"activeborder", 10},
        {L"inactiveborder", 11},
        {L"appworkspace", 12},
        {L"highlight", 13},
        {L"highlighttext", 14},
        {L"buttonface", 15},
        {L"threedface", 15},
        {L"buttonshadow", 16},
        {L"threedshadow", 16},
        {L"graytext", 17},
        {L"buttontext", 18},
        {L"inactivecaptiontext", 19},
        {L"buttonhighlight", 20},
        {L"threedhighlight", 20},
        {L"threeddarkshadow", 21},
        {L"threedlightshadow", 22},
        {L"infotext", 23},
        {L"infobackground", 24},
    };
    return names;
}

// Accepts ASCII hex digits in either case. Anything else, including spaces and full-width digits,
// gives -1 for the caller to reject or stop on.
int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

std::optional<ZelColor> ParseHashColor(const std::wstring& value) {
    // Only the #rrggbb form is accepted. "#fff" and "#ff00ff00" are refused by length before any
    // digit is read. The '#' itself is not rechecked, since the caller dispatches on it.
    if (value.size() != 7) return std::nullopt;
    int channels[3];
    // Channel i reads the characters at 1 + 2i and 2 + 2i, so the pairs sit at 1-2, 3-4 and 5-6.
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(value[1 + 2 * i]);
        const int low = HexDigit(value[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        // Example: "#1A2b3C" gives channels 1*16 + 10 = 26, 43 and 60.
        channels[i] = high * 16 + low;
    }
    return MakeZelColor(channels[0], channels[1], channels[2]);
}

// Decimal, or hexadecimal after "0x"; the digits that follow the number are ignored.
ZelColor ParseColorNumber(const std::wstring& value) {
    // The size > 2 test makes a bare "0x" read as decimal: '0' gives 0, then 'x' stops the loop,
    // so the result is 0.
    const bool hex = value.size() > 2 && value[0] == L'0' && (value[1] == L'x' || value[1] == L'X');
    ZelColor number = 0;
    // The loop starts past any 0x prefix, and digits accumulate left to right, so "0x1A" gives
    // 1*16 + 10 = 26.
    for (size_t i = hex ? 2 : 0; i < value.size(); ++i) {
        const int digit = HexDigit(value[i]);
        // A decimal read also stops at a to f, which HexDigit accepts but which exceed 9, so
        // "12ab" gives 12.
        if (digit < 0 || (!hex && digit > 9)) break;
        // The number becomes the colour value as it is, not split into channels, so "0xff" and
        // "255" both give 255.
        number = number * (hex ? 16 : 10) + static_cast<ZelColor>(digit);
    }
    return number;
}

}  // namespace

std::optional<ZelColor> ParseHtmlColor(const std::wstring& value, const ZelSystemColors& systemColors) {
    // An empty value is refused rather than looked up.
    if (value.empty()) return std::nullopt;
    // A '#' value never reaches the name tables, even when ParseHashColor refuses it.
    if (value[0] == L'#') return ParseHashColor(value);
    // Any value starting with a digit yields a colour, since ParseColorNumber never fails, so
    // "7px" gives 7. A leading sign or space is not a digit, so "-1" and " 12" go on to the name
    // tables and come back empty.
    if (value[0] >= L'0' && value[0] <= L'9') return ParseColorNumber(value);
    const auto named = NamedColors().find(value);
    // Keywords are tried before system names, so a name present in both tables would resolve to
    // the keyword.
    if (named != NamedColors().end()) return named->second;
    const auto system = SystemColorNames().find(value);
    // A known system name falls through to nullopt when systemColors tests false, as an unknown
    // name does. Otherwise the callback maps the platform index, for example 15 for "buttonface",
    // to the colour.
    if (system != SystemColorNames().end() && systemColors) return systemColors(system->second);
    return std::nullopt;
}

}  // namespace ZelGui
