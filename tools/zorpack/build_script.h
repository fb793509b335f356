// The packer's view of a setup script: where the package goes and which
// files it holds. The script may be UTF-8 or in the package's ANSI code page
// (script_text.h); paths come back as UTF-8 with "/" separators. Throws
// FileError, at the script's line where there is one, on unreadable input
// and ScriptErrors on a script the program would not take as written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "setup/script/setup_script.h"

namespace zorpack {

// What the setup program itself shows of the product: its version resource
// and its skin, in UTF-8, as the model has them.
struct ProductFacts {
    std::string name;       // <product name>
    std::string publisher;  // <product publish>
    std::string version;    // <profile version>
    std::string skin;       // <profile skin>: a folder relative to the script, "/" separators
    size_t skinLine = 0;    // where the script names it
};

struct BuildScript {
    std::filesystem::path path;
    std::string packagedText;            // entry 0 as the program reads it; empty: the file as it is
    script::SetupScript model;
    std::string outputFile;              // as written in the script, may be empty
    std::vector<std::string> patterns;   // file paths and wildcard patterns
    ProductFacts product;
};

BuildScript ReadBuildScript(const std::filesystem::path& script, unsigned codePage);

}  // namespace zorpack
