// The report list's 22 colours, in the order of their defaults, each named
// for the part of the list it paints. A plain value the list owns a copy of;
// nothing can fail.
#pragma once

#include <windows.h>

namespace ZelGui {

struct ZelListColors {
    COLORREF background;
    COLORREF headerBackground;
    COLORREF gridLine;
    COLORREF text;
    COLORREF headerBorder;
    COLORREF selectedBackground;
    COLORREF selectedText;
    COLORREF headerText;
    COLORREF focusFrame;
    COLORREF sortedColumnBackground;
    COLORREF hotHeaderBackground;
    COLORREF pressedHeaderBackground;
    COLORREF evenRowBackground;
    COLORREF progressBackground;
    COLORREF progressBorder;
    COLORREF oddRowBackground;
    COLORREF editorBackground;
    COLORREF titleTipBackground;
    COLORREF progressFill;
    COLORREF progressFillBorder;
    COLORREF titleTipBorder;
    COLORREF dropArrows;
};

ZelListColors DefaultListColors();

}  // namespace ZelGui
