// The setup script's bytes as the packer reads them and as the program will:
// a script in UTF-8 (BOM, a declaration naming UTF-8, or valid UTF-8 with
// non-ASCII text) or else in the target code page comes out as UTF-8 for
// parsing and as code page text for the package. Throws FileError at the
// line of the first text that has no form in the other encoding.
#pragma once

#include <filesystem>
#include <string>

namespace zorpack {

enum class ScriptEncoding { kUtf8, kCodePage };

struct ScriptText {
    ScriptEncoding encoding = ScriptEncoding::kCodePage;
    std::string utf8;      // what the parser reads; the declaration blanked
    std::string packaged;  // package entry 0: code page bytes, no BOM, no declaration
};

ScriptText DecodeScriptText(const std::string& bytes, unsigned codePage, const std::filesystem::path& script);

}  // namespace zorpack
