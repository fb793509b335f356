#include "tools/zorpack/build_script.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <tinyxml.h>

#include "tools/zorpack/codepage.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/script_check.h"
#include "zelgui/xml/xml_nesting.h"

namespace zorpack {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string AttributeText(const TiXmlElement& element, const char* name, unsigned codePage,
                          const std::filesystem::path& script) {
    const char* value = element.Attribute(name);
    if (!value) return std::string();
    try {
        std::string text = CodePageToUtf8(value, codePage);
        std::replace(text.begin(), text.end(), '\\', '/');
        return text;
    } catch (const std::runtime_error& error) {
        throw FileError(script, std::string("attribute ") + name + " \"" + value + "\" " + error.what());
    }
}

// The parser recurses once per element level: a deep script is refused
// before it can overflow the stack.
void CheckNesting(const std::string& text, const std::filesystem::path& script) {
    const ZelGui::XmlNestingCheck check =
        ZelGui::CheckXmlNesting(text.data(), text.size(), ZelGui::XmlParseEncoding::kLegacy);
    const std::string line = std::to_string(ZelGui::XmlLineAt(text.data(), check.offset));
    if (check.nesting == ZelGui::XmlNesting::kTooDeep) {
        throw FileError(script, "nests elements deeper than " + std::to_string(ZelGui::kMaxXmlNesting) +
                                    " levels (line " + line + ")");
    }
    if (check.nesting == ZelGui::XmlNesting::kUnreadable) {
        throw FileError(script, "is not well-formed XML (line " + line + ")");
    }
}

}  // namespace

BuildScript ReadBuildScript(const std::filesystem::path& script, unsigned codePage) {
    const std::string text = ReadAll(script);
    CheckNesting(text, script);
    TiXmlDocument document;
    // The script has no declaration: its bytes are legacy text, kept as they are.
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document.Error()) {
        throw FileError(script, std::string("is not well-formed XML (") + document.ErrorDesc() + ", line " +
                                    std::to_string(document.ErrorRow()) + ")");
    }
    const TiXmlElement* root = document.FirstChildElement("zorsetupbuilder");
    if (!root) throw FileError(script, "has no <zorsetupbuilder> root element");

    BuildScript result;
    result.path = script;
    result.model = CheckScript(script, text, codePage);
    result.outputFile = AttributeText(*root, "outputfile", codePage, script);
    if (const TiXmlElement* files = root->FirstChildElement("files")) {
        for (const TiXmlElement* file = files->FirstChildElement("file"); file; file = file->NextSiblingElement("file")) {
            std::string pattern = AttributeText(*file, "path", codePage, script);
            if (pattern.empty()) throw FileError(script, "a <file> entry has no path");
            result.patterns.push_back(std::move(pattern));
        }
    }
    return result;
}

}  // namespace zorpack
