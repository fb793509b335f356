// The resources a product puts into its setup program, and into the
// uninstaller beside it, in place of the stub's own: the version resource
// from the script's facts. Throws FileError, at the script's line where
// there is one, on a product resource that cannot be used.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/zorpack/build_script.h"
#include "tools/zorpack/pe_resources.h"

namespace zorpack {

std::vector<Resource> ProductResources(const BuildScript& script, const std::filesystem::path& stub);

}  // namespace zorpack
