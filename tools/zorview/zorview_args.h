// zorview's command line: LAYOUT.xml [--shot FILE.png] [--global GLOBAL.xml]
// [--skin FOLDER] [--check], options in any order. Portable; a missing layout, a second layout, an
// unknown option or an option without its value makes the line unusable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorview {

struct ZorviewArgs {
    std::wstring layoutPath;
    std::wstring shotPath;    // empty: show the window until it is closed
    std::wstring globalPath;  // empty: the skin's own global resources
    std::wstring skinPath;    // empty: the built-in skin; else a product's skin folder
    bool check = false;       // list the layout's problems instead of showing it
};

std::optional<ZorviewArgs> ParseZorviewArgs(const std::vector<std::wstring>& args);

}  // namespace zorview
