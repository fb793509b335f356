// Where a text run is cut at the end of a line: after the last break
// character whose prefix still fits, else (on an empty line only) after as
// many characters as fit, at least one. Pure; measuring is the caller's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace ZelGui {

// Width in pixels of the run's first |length| characters; must not shrink as length grows.
using ZelPrefixWidth = std::function<int(size_t length)>;

bool IsLineBreakCharacter(wchar_t c);

// How many characters of text go on the current line; 0 moves the whole run
// to the next line. Text without break characters (Chinese) is thus cut
// character by character at the line end.
size_t FitRunOnLine(const std::wstring& text, int availableWidth, bool lineEmpty, const ZelPrefixWidth& prefixWidth);

}  // namespace ZelGui
