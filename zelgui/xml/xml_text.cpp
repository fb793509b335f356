/*
 * Copies the bounded bytes into a zero-terminated string, drops a leading UTF-8 byte-order mark,
 * then parses as UTF-8 only what the nesting scan passes.
 */
#include "zelgui/xml/xml_text.h"

#include <tinyxml.h>

#include <string>

#include "zelgui/xml/xml_nesting.h"

namespace ZelGui {

std::unique_ptr<TiXmlDocument> ParseXmlText(const char* bytes, size_t size) {
    static const char kUtf8Bom[] = "\xEF\xBB\xBF";
    std::string text(bytes, size);
    if (text.compare(0, 3, kUtf8Bom) == 0) text.erase(0, 3);
    // The scan reads the same stripped text the parser will.
    const XmlNestingCheck nesting = CheckXmlNesting(text.data(), text.size(), XmlParseEncoding::kUtf8);
    if (nesting.nesting != XmlNesting::kWithinLimit) return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error()) return nullptr;
    return document;
}

}  // namespace ZelGui
