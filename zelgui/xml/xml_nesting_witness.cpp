/*
 * Measures how deep TinyXML really nests a document by parsing it and walking the tree in document
 * order with an explicit depth counter instead of recursion.
 */
#include "zelgui/xml/xml_nesting_witness.h"

#include <tinyxml.h>

#include <algorithm>

namespace ZelGui {
namespace {

TiXmlEncoding ParserEncoding(XmlParseEncoding encoding) {
    switch (encoding) {
        case XmlParseEncoding::kUtf8:
            return TIXML_ENCODING_UTF8;
        case XmlParseEncoding::kLegacy:
            return TIXML_ENCODING_LEGACY;
        default:
            // kDetect leaves the choice to the parser's default.
            return TIXML_DEFAULT_ENCODING;
    }
}

}  // namespace

int ParsedXmlDepth(const std::string& text, XmlParseEncoding encoding) {
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, ParserEncoding(encoding));
    int deepest = 0;
    int depth = 0;
    const TiXmlNode* node = document.FirstChild();
    while (node) {
        // A node directly under the document is at depth 0 and counts as level 1.
        if (node->ToElement()) deepest = std::max(deepest, depth + 1);
        if (node->FirstChild()) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        while (node && !node->NextSibling()) {
            node = node->Parent();
            --depth;
            // Climbing back to the document ends the walk.
            if (node == &document) node = nullptr;
        }
        if (node) node = node->NextSibling();
    }
    return deepest;
}

}  // namespace ZelGui
