// UTF-8 <-> wide text for the framework's XML layer (UTF-16 on Windows,
// UTF-32 on the host). Pure functions; malformed UTF-8 bytes become U+FFFD.
#pragma once

#include <string>

namespace ZelGui {

std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

}  // namespace ZelGui
