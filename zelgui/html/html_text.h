// Small text helpers the markup readers share. Pure; cannot fail.
#pragma once

#include <string>

namespace ZelGui {

std::wstring TrimHtmlText(const std::wstring& text, const wchar_t* unwanted = L" \t");

}  // namespace ZelGui
