// Shell shortcuts (.lnk files) through the platform's shell-link object.
// COM is initialised and released around each shortcut; a failure anywhere
// leaves no shortcut and says nothing.
#pragma once

#include <string>

// The shortcut path goes through the standard clean-up; its folder tree is
// made first. |arguments| may be null (none).
// The shortcut opens its target with SW_SHOW; no working folder or icon.
// The platform's result (S_OK when the shortcut file was saved).
long CreateShortcut(const std::wstring& target, const std::wstring* arguments, const std::wstring& shortcutPath);
