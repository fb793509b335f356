// Parsing layout and global resource XML from resource bytes: UTF-8 fixed,
// byte-order mark optional, no terminating zero (the size bounds the text).
// Returns no document on a parse error or beyond the nesting limit; the
// caller owns the result.
#pragma once

#include <cstddef>
#include <memory>

class TiXmlDocument;

namespace ZelGui {

std::unique_ptr<TiXmlDocument> ParseXmlText(const char* bytes, size_t size);

}  // namespace ZelGui
