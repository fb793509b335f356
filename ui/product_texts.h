// The reference product's web site: the damaged-package prompt links to it,
// since a damaged package cannot say which product it is.
#pragma once

namespace ui {

constexpr wchar_t kProductWebSite[] = L"https://www.example.com/korvane/";

}  // namespace ui
