// Opening a link target in the user's browser: the shell's "open" verb,
// then the command registered for ".htm" pages. Replaceable process-wide so
// tests record targets instead of starting a browser. Failure is silent.
#pragma once

#include <string>

namespace ZelGui {

using ZelLinkOpener = void (*)(const std::wstring& target);

void OpenLinkInBrowser(const std::wstring& target);

// Returns the opener that was in place; the default is OpenLinkInBrowser.
ZelLinkOpener SetLinkOpener(ZelLinkOpener opener);
void OpenLink(const std::wstring& target);

}  // namespace ZelGui
