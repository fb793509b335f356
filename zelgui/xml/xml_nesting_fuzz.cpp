// Whatever the scan lets through, the parser builds no element deeper than
// the limit, and the layout reader survives every input. The first byte
// chooses how the document is read and its shape: the input as it is,
// wrapped in elements to around the limit (deep), or repeated (wide).
#include <tinyxml.h>

#include <cstdlib>
#include <string>

#include "zelgui/xml/xml_nesting.h"
#include "zelgui/xml/xml_nesting_witness.h"
#include "zelgui/xml/xml_text.h"

namespace {

constexpr size_t kWideCopies = 8;

std::string Shaped(const std::string& piece, unsigned shape, size_t depth) {
    std::string text;
    if (shape == 1) {
        for (size_t i = 0; i < depth; ++i) text += "<a>";
        text += piece;
        for (size_t i = 0; i < depth; ++i) text += "</a>";
    } else if (shape == 2) {
        for (size_t i = 0; i < kWideCopies; ++i) text += piece;
    } else {
        text = piece;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto encoding = static_cast<ZelGui::XmlParseEncoding>(data[0] % 3);
    const unsigned shape = data[0] / 3 % 3;
    const std::string piece(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string text = Shaped(piece, shape, 200 + size % 100);
    const ZelGui::XmlNestingCheck check = ZelGui::CheckXmlNesting(text.data(), text.size(), encoding);
    if (check.offset > text.size()) std::abort();
    if (check.nesting == ZelGui::XmlNesting::kWithinLimit &&
        ZelGui::ParsedXmlDepth(text, encoding) > ZelGui::kMaxXmlNesting) {
        std::abort();
    }
    if (encoding == ZelGui::XmlParseEncoding::kUtf8) ZelGui::ParseXmlText(text.data(), text.size());
    return 0;
}
