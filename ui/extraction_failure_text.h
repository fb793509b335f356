// The prompt text for an installation whose extraction failed, chosen by
// what failed: a damaged package, a full disk, or one file that could not
// be written, named by its path. The words are the text catalogue's.
#pragma once

#include <string>

#include "package/package_format.h"

namespace ui {

// |file| is shown as it is written: the prompt's markup is escaped for it.
std::wstring ExtractionFailureText(package::ExtractProblem problem, const std::wstring& file);

}  // namespace ui
