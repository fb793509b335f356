// The resources a product puts into its setup program, and into the
// uninstaller beside it, in place of the stub's own: the version resource
// from the script's facts and the files of its skin folder. Throws
// FileError, at the script's line where there is one, on anything unusable.
#pragma once

#include <vector>

#include "tools/zorpack/build_script.h"
#include "tools/zorpack/pe_resources.h"

namespace zorpack {

void ApplyProductResources(const BuildScript& script, std::vector<Resource>& resources);

}  // namespace zorpack
