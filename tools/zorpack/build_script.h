// The packer's view of a setup script: where the package goes and which
// files it holds. Script text is in the package's ANSI code page and comes
// back as UTF-8 with "/" separators. Throws FileError on unreadable input
// and ScriptErrors on a script the program would not take as written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "setup/script/setup_script.h"

namespace zorpack {

struct BuildScript {
    std::filesystem::path path;
    script::SetupScript model;
    std::string outputFile;              // as written in the script, may be empty
    std::vector<std::string> patterns;   // file paths and wildcard patterns
};

BuildScript ReadBuildScript(const std::filesystem::path& script, unsigned codePage);

}  // namespace zorpack
