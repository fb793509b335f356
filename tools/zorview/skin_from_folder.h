// zorview --skin DIR: the viewer runs again as a temporary copy of itself
// whose resources the skin folder replaced, checked and applied by zorpack's
// own code, so a preview shows exactly what a package with that skin shows.
// The copy is removed when it ends.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tools/zorview/zorview_args.h"

namespace zorview {

// The copy's exit code; none, with |problem| saying why, when the skin does
// not fit or the copy cannot be made or started.
std::optional<DWORD> RunWithSkinFolder(const ZorviewArgs& args, std::wstring& problem);

}  // namespace zorview
