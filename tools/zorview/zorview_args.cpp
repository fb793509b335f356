/*
 * Parses the argument list from left to right into ZorviewArgs. A bare argument is the layout,
 * --check sets a flag, and each other known option takes the next argument as its value. Any
 * refusal returns no result.
 */
#include "tools/zorview/zorview_args.h"

namespace zorview {

namespace {

std::wstring* OptionTarget(const std::wstring& option, ZorviewArgs& parsed) {
    if (option == L"--shot") return &parsed.shotPath;
    if (option == L"--global") return &parsed.globalPath;
    if (option == L"--skin") return &parsed.skinPath;
    return nullptr;
}

bool IsOption(const std::wstring& arg) { return arg.rfind(L"--", 0) == 0; }

}  // namespace

std::optional<ZorviewArgs> ParseZorviewArgs(const std::vector<std::wstring>& args) {
    ZorviewArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!IsOption(args[i])) {
            if (!parsed.layoutPath.empty()) return std::nullopt;
            parsed.layoutPath = args[i];
            continue;
        }
        if (args[i] == L"--check") {
            parsed.check = true;
            continue;
        }
        std::wstring* target = OptionTarget(args[i], parsed);
        // The next argument is taken as the value even if it starts with "--". A repeated option
        // keeps its last value.
        if (!target || i + 1 == args.size() || args[i + 1].empty()) return std::nullopt;
        *target = args[++i];
    }
    if (parsed.layoutPath.empty()) return std::nullopt;
    return parsed;
}

}  // namespace zorview
