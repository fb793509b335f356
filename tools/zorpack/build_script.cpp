#include "tools/zorpack/build_script.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <tinyxml.h>

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/script_text.h"

namespace zorpack {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PathAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    std::string text = value ? value : "";
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string Attribute(const TiXmlElement* element, const char* name) {
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

ProductFacts ReadProductFacts(const TiXmlElement& root) {
    const TiXmlElement* product = root.FirstChildElement("product");
    const TiXmlElement* profile = root.FirstChildElement("profile");
    ProductFacts facts;
    facts.name = Attribute(product, "name");
    facts.publisher = Attribute(product, "publish");
    facts.version = Attribute(profile, "version");
    if (profile && profile->Attribute("skin")) {
        facts.skin = PathAttribute(*profile, "skin");
        facts.skinLine = static_cast<size_t>(profile->Row());
    }
    return facts;
}

}  // namespace

BuildScript ReadBuildScript(const std::filesystem::path& script, unsigned codePage) {
    const ScriptText text = DecodeScriptText(ReadAll(script), codePage, script);
    TiXmlDocument document;
    document.Parse(text.utf8.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        throw FileError(script, static_cast<size_t>(std::max(document.ErrorRow(), 1)),
                        std::string("is not well-formed XML (") + document.ErrorDesc() + ")");
    }
    const TiXmlElement* root = document.FirstChildElement("zorsetupbuilder");
    if (!root) throw FileError(script, "has no <zorsetupbuilder> root element");

    BuildScript result;
    result.path = script;
    result.packagedText = text.packaged;
    result.outputFile = PathAttribute(*root, "outputfile");
    result.product = ReadProductFacts(*root);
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
