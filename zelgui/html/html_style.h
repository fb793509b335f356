// Style texts ("font-size:10pt; color:blue") applied to a drawing state.
// Pure; the device and the system colours come from the caller. Unknown
// properties and unreadable values leave the state as it was.
#pragma once

#include <string>

#include "zelgui/html/html_color.h"
#include "zelgui/html/html_length.h"
#include "zelgui/html/html_state.h"

namespace ZelGui {

struct ZelStyleContext {
    ZelLengthDevice device;
    ZelSystemColors systemColors;
};

// "normal" or empty 400, "bold" 700, "bolder" 900, "lighter" 100, else the number.
int ParseFontWeight(const std::wstring& value);

void ApplyStyleProperty(const std::wstring& name, const std::wstring& value, const ZelStyleContext& context,
                        ZelHtmlState& state);
void ApplyStyleText(const std::wstring& styleText, const ZelStyleContext& context, ZelHtmlState& state);

// Upper, lower or capitalised (a-z after the start or a space) as the state says.
std::wstring TransformText(const std::wstring& text, ZelTextTransform transform);

}  // namespace ZelGui
