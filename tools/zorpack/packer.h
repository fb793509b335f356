// Writes a package into a copy of the stub: every file as its own LZMA
// stream (side by side on all cores), the table of contents, the resource
// section. The output appears only when complete; FileError otherwise.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/zorpack/file_collector.h"

namespace zorpack {

struct PackOptions {
    std::filesystem::path stub;
    std::filesystem::path output;
    bool showProgress = false;
};

void WritePackage(const std::vector<PackageFile>& files, const PackOptions& options);

}  // namespace zorpack
