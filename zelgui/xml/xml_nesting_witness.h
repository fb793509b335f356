// The parser's own answer for the nesting tests: how deep the elements it
// builds from a document go. Test support only; the document is parsed, so
// callers pass only what the scan let through (or what they know is shallow).
#pragma once

#include <string>

#include "zelgui/xml/xml_nesting.h"

namespace ZelGui {

// Deepest element level of the parsed tree, counted without recursion; the
// part the parser built before an error counts as well.
int ParsedXmlDepth(const std::string& text, XmlParseEncoding encoding);

}  // namespace ZelGui
