// UTF-8 checks and UTF-8 -> UTF-16 for the packer's portable code (the
// version resource and the name table are UTF-16 and UTF-8 on every host).
// Strict: overlong forms, surrogates and stray bytes are not UTF-8.
#pragma once

#include <string>

namespace zorpack {

bool IsValidUtf8(const std::string& text);
bool HasNonAscii(const std::string& text);
// Byte length of the character starting at |offset| (1 for a stray byte).
size_t Utf8CharLength(const std::string& text, size_t offset);
// Throws std::runtime_error for text that is not UTF-8.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace zorpack
