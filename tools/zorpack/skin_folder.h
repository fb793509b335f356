// A product's skin folder: files named by resource id ("170.png", "130.xml",
// "107.ico") that replace the stub's resources of that id, in the setup
// program and in its uninstaller. Each must fit what it replaces, as the
// built-in skin is checked: a PNG of the same size, colour type and depth,
// a well-formed document with the same root element, a whole icon file.
// Throws FileError naming the file (and the line) at the first misfit.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/zorpack/pe_resources.h"

namespace zorpack {

void ApplySkinFolder(const std::filesystem::path& folder, std::vector<Resource>& resources);

}  // namespace zorpack
