#include "setup/link_target.h"

// Splits a link text at its last space into the target file and its arguments.
LinkTarget SplitLinkFile(const std::wstring& text) {
    LinkTarget target;
    const size_t space = text.rfind(L' ');
    if (space == std::wstring::npos) {
        target.file = text;
        return target;
    }
    target.file = text.substr(0, space);
    target.hasArguments = true;
    // Searching from the space itself skips it; a trailing space leaves no arguments, yet
    // hasArguments stays true.
    const size_t start = text.find_first_not_of(L" \t\r\n", space);
    target.arguments = start == std::wstring::npos ? std::wstring() : text.substr(start);
    return target;
}
