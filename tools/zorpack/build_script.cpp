/*
 * Reads a packer's setup script in an order that matters. The raw bytes are decoded into UTF-8 and
 * packaged text, the nesting depth is checked, and only then does TinyXML parse the UTF-8. The
 * parsed document must have a <zorsetupbuilder> root before the packaged text is checked into the
 * model. The output file, the product facts and the file patterns are then gathered from the
 * document and the model into one BuildScript. Problems found here throw FileError, with a line
 * where one is known.
 */
#include "tools/zorpack/build_script.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <tinyxml.h>

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/script_check.h"
#include "tools/zorpack/script_text.h"
#include "zelgui/xml/utf_text.h"
#include "zelgui/xml/xml_nesting.h"

namespace zorpack {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened throws before any decoding.
    if (!in) throw FileError(file, "cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Slashed(std::string path) {
    // Backslashes become "/", so "sub\a.txt" is returned as "sub/a.txt".
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string PathAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    // A missing attribute reads as an empty string.
    return Slashed(value ? value : "");
}

// What the setup program shows of itself comes from the model; only the
// line of <profile>, for messages about the skin folder, is the document's.
ProductFacts ProductFactsOf(const script::SetupScript& model, const TiXmlElement& root) {
    ProductFacts facts;
    facts.name = ZelGui::WideToUtf8(model.product.name.value_or(std::wstring()));
    facts.publisher = ZelGui::WideToUtf8(model.product.publisher.value_or(std::wstring()));
    facts.version = ZelGui::WideToUtf8(model.profile.version);
    facts.skin = Slashed(ZelGui::WideToUtf8(model.profile.skin));
    // A script without <profile> leaves skinLine at 0.
    if (const TiXmlElement* profile = root.FirstChildElement("profile")) facts.skinLine = static_cast<size_t>(profile->Row());
    return facts;
}

// The parser recurses once per element level: a deep script is refused
// before it can overflow the stack. |text| is the script as UTF-8.
void CheckNesting(const std::string& text, const std::filesystem::path& script) {
    const ZelGui::XmlNestingCheck check =
        ZelGui::CheckXmlNesting(text.data(), text.size(), ZelGui::XmlParseEncoding::kUtf8);
    // The line is computed before the verdict is known; for an acceptable script it goes unused.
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
    const ScriptText text = DecodeScriptText(ReadAll(script), codePage, script);
    // Runs before Parse, so a script nested too deep never reaches the recursive parser.
    CheckNesting(text.utf8, script);
    TiXmlDocument document;
    document.Parse(text.utf8.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        // The row is clamped to at least 1, so the message always names a line even when the
        // parser reports row 0.
        throw FileError(script, static_cast<size_t>(std::max(document.ErrorRow(), 1)),
                        std::string("is not well-formed XML (") + document.ErrorDesc() + ")");
    }
    const TiXmlElement* root = document.FirstChildElement("zorsetupbuilder");
    if (!root) throw FileError(script, "has no <zorsetupbuilder> root element");

    BuildScript result;
    result.path = script;
    result.packagedText = text.packaged;
    // The model reads the script exactly as the installed program will: code page text.
    result.model = CheckScript(script, text.packaged, codePage);
    result.outputFile = PathAttribute(*root, "outputfile");
    result.product = ProductFactsOf(result.model, *root);
    if (const TiXmlElement* files = root->FirstChildElement("files")) {
        for (const TiXmlElement* file = files->FirstChildElement("file"); file; file = file->NextSiblingElement("file")) {
            std::string pattern = PathAttribute(*file, "path");
            if (pattern.empty()) throw FileError(script, static_cast<size_t>(file->Row()), "a <file> entry has no path");
            result.patterns.push_back(std::move(pattern));
        }
    }
    return result;
}

}  // namespace zorpack
