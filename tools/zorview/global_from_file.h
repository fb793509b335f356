// Global resources from a document on disk instead of the skin's own: the
// document is put into a temporary copy of this program as its "XML" 136 and
// read from there, so the framework's one loader serves both. False, with the
// skin's resources untouched, when the file or the copy cannot be made or read.
#pragma once

#include <string>

namespace zorview {

bool LoadGlobalResourcesFromFile(const std::wstring& path);

}  // namespace zorview
