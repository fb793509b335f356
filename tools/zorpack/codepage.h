// Conversion between the file system's UTF-8 and a Windows ANSI code page,
// for package entry names and setup-script text. Throws std::runtime_error
// when the text has no exact representation (no best-fit guessing).
#pragma once

#include <string>

namespace zorpack {

std::string Utf8ToCodePage(const std::string& utf8, unsigned codePage);
std::string CodePageToUtf8(const std::string& bytes, unsigned codePage);

}  // namespace zorpack
