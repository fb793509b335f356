// The tooltip's window size from its text: carriage returns dropped, one line
// per line feed, widest line + 22 wide and line height x lines + 8 high.
// The caller measures lines (its font); nothing else can fail.
#pragma once

#include <functional>
#include <string>

#include "zelgui/directui/text_extent.h"

namespace ZelGui {

constexpr int kTipExtraWidth = 22;
constexpr int kTipExtraHeight = 8;

using LineWidthMeasure = std::function<int(const std::wstring& line)>;

TextExtent TipSizeFor(const std::wstring& text, int lineHeight, const LineWidthMeasure& measureLine);

}  // namespace ZelGui
