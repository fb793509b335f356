// The nesting bound every XML reader asks before the recursive parser sees
// a document: layouts, global resources, the setup script, zorpack's build
// script. The parser recurses once per element level, so a document nested
// deep enough would overflow the stack; no real document comes near the
// limit. Pure scanning of bytes, no allocation, never reads past |size|.
#pragma once

#include <cstddef>

namespace ZelGui {

constexpr int kMaxXmlNesting = 256;

// How the document will be parsed: it decides which bytes the parser takes
// as one character, and so where its markup starts.
enum class XmlParseEncoding {
    kUtf8,    // fixed UTF-8 (layouts, global resources)
    kLegacy,  // 8-bit text, byte by byte (zorpack's build script)
    kDetect,  // the parser's default: a byte-order mark or the declaration decides (the setup script)
};

enum class XmlNesting {
    kWithinLimit,
    kTooDeep,
    // Markup the parser would stop at: refused as well, since only a
    // document read the parser's own way can be vouched for.
    kUnreadable,
};

struct XmlNestingCheck {
    XmlNesting nesting = XmlNesting::kWithinLimit;
    size_t offset = 0;  // where a refused document went wrong
};

// Follows the markup exactly as the parser will (elements, attributes and
// their quotes, comments, CDATA, declarations, multi-byte characters) up to
// the first zero byte, which ends the parser's text as well.
XmlNestingCheck CheckXmlNesting(const char* bytes, size_t size, XmlParseEncoding encoding);

// Line of |offset| counted from 1, for messages.
int XmlLineAt(const char* bytes, size_t offset);

}  // namespace ZelGui
