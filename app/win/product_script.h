// The product's setup script as the run reads it at its start: from the
// package before an installation (checked before anything is written), from
// the installation folder before an uninstallation. Its profile then sets
// the texts every window and prompt of the run shows.
#pragma once

#include "package/win/self_extractor.h"
#include "setup/win/script_file.h"

// False when the package is damaged or empty, its first entry is not
// "setup.xml" or the script has no well-formed root.
bool LoadPackageScript(CSelfExtractor& reader, LoadedScript& script);

// The product's language (the user's own for "auto"), name, version and texts.
void UseProductTexts(const LoadedScript& script);
