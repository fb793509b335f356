// Turns a build script into the package's entry list: "setup.xml" (the
// script itself) first, "readme.txt" second, then every file the patterns
// name, in order. Throws FileError on anything that would make a bad package.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/zorpack/build_script.h"

namespace zorpack {

struct PackageFile {
    std::string name;      // package name: ANSI code page bytes, "\" separators
    std::string utf8Name;  // the same name in UTF-8, for the name table
    std::filesystem::path source;
    std::shared_ptr<const std::string> content;  // made in memory: packed instead of |source|
    uint64_t size = 0;
};

std::vector<PackageFile> CollectFiles(const BuildScript& script, const std::filesystem::path& base, unsigned codePage);

// Windows-style wildcard match ('*', '?'), ignoring the case of ASCII letters.
bool MatchesWildcard(const std::string& pattern, const std::string& name);

}  // namespace zorpack
