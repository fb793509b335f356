// The damaged-package message: its words, then a line with a link to the
// product's web site, which the prompt's HTML text area makes clickable.
#pragma once

#include <string>

namespace ui {

std::wstring DamagedPackageText();

}  // namespace ui
