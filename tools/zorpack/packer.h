// Writes a package into a copy of the stub: every file as its own LZMA
// stream (side by side on all cores), the table of contents, the name table,
// the resource section. The output appears only when complete; FileError
// otherwise.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/zorpack/file_collector.h"
#include "tools/zorpack/pe_resources.h"

namespace zorpack {

struct PackOptions {
    std::filesystem::path stub;
    std::filesystem::path output;
    bool showProgress = false;
    // Makes the stub's own resources the product's (its version, its skin)
    // before the package joins them; may throw FileError.
    std::function<void(std::vector<Resource>&)> editProgramResources;
    // Unless |files| holds one, the stub with the edited resources becomes
    // the last entry, "zoruninstall.exe": the installed uninstaller then
    // always matches the setup program it came with.
    bool addUninstaller = false;
};

void WritePackage(const std::vector<PackageFile>& files, const PackOptions& options);

}  // namespace zorpack
