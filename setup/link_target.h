// A setup script's link "file" text: the shortcut target relative to the
// installation folder, optionally followed by arguments after the LAST space
// ("zoruninstall.exe /uninstall"). Portable text handling.
#pragma once

#include <string>

struct LinkTarget {
    std::wstring file;
    bool hasArguments = false;
    std::wstring arguments;  // leading white space removed
};

LinkTarget SplitLinkFile(const std::wstring& text);
