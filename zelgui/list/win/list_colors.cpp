/*
 * Builds the list's default colour table. System colours follow the user's settings, and fixed
 * values fill the other slots. The values are given in positional order, so each one lands in the
 * ZelListColors field at the same place, and reordering either side would repaint the wrong parts.
 */
#include "zelgui/list/win/list_colors.h"

namespace ZelGui {

ZelListColors DefaultListColors() {
    return {GetSysColor(COLOR_WINDOW),
            GetSysColor(COLOR_BTNFACE),
            0x00D2BAA3,
            GetSysColor(COLOR_WINDOWTEXT),
            0x00B48C82,
            0x00FFDBB9,
            GetSysColor(COLOR_WINDOWTEXT),
            GetSysColor(COLOR_WINDOWTEXT),
            0x00F5C8AA,
            0x00FAFAE6,
            0x00FAF0D2,
            0x00FAD7B9,
            0x00FAFAFA,
            0x00EBEBEB,
            0x00DCDCDC,
            0x00F5F5F5,
            0x00F5F5EB,
            0x00F5EBE1,
            0x00AAF0AA,
            0x0032D22D,
            0x00D2BEB4,
            0x00C80000};
}

}  // namespace ZelGui
