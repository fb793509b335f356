/*
 * Maps a static control's alignment bits to text-drawing flags and moves a left-aligned measured
 * label across the client width. Both functions test the centre bit before the right bit, so a
 * style with both set is centred.
 */
#include "zelgui/controls/link_label.h"

namespace ZelGui {
namespace {

// The static control's alignment bits and the text-drawing flags they select.
constexpr ZelDword kStyleCenter = 0x1;
constexpr ZelDword kStyleRight = 0x2;
constexpr uint32_t kFormatWordBreak = 0x10;
constexpr uint32_t kFormatCenter = 0x1;
constexpr uint32_t kFormatRight = 0x2;

}  // namespace

uint32_t LinkTextFormat(ZelDword windowStyle) {
    if (windowStyle & kStyleCenter) return kFormatWordBreak | kFormatCenter;
    if (windowStyle & kStyleRight) return kFormatWordBreak | kFormatRight;
    return kFormatWordBreak;
}

ZelRect PlaceLinkLabel(const ZelRect& client, const ZelRect& measured, ZelDword windowStyle) {
    // For a client 100 wide and a label 30 wide, freeWidth is 70: centre shifts by 35 and right by
    // 70. A label wider than the client gives a negative shift.
    const ZelLong freeWidth = (client.right - client.left) - (measured.right - measured.left);
    ZelLong shift = 0;
    if (windowStyle & kStyleCenter) {
        shift = freeWidth / 2;
    } else if (windowStyle & kStyleRight) {
        shift = freeWidth;
    }
    return ZelRect{measured.left + shift, measured.top, measured.right + shift, measured.bottom};
}

}  // namespace ZelGui
