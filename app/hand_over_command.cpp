/*
 * Builds the switch text for the hand-over and decides whether an installation folder lies in its
 * maker's folder, by matching path suffixes.
 */
#include "app/hand_over_command.h"

#include <algorithm>

namespace {

std::wstring WithoutTrailingBackslashes(std::wstring path) {
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

wchar_t FoldAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& tail) {
    return text.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](wchar_t a, wchar_t b) { return FoldAscii(a) == FoldAscii(b); });
}

}  // namespace

std::wstring HandOverCommandLine(const std::wstring& folder, bool reboot, uint32_t waitForProcess,
                                 bool withEmptyParent) {
    // The leading space lets the text follow a program path directly. The quotes keep spaces,
    // hyphens and slashes in the folder inside one value.
    std::wstring commandLine = L" /deldir:\"" + folder + L"\"";
    if (waitForProcess) commandLine += L" /waitpid:" + std::to_wstring(waitForProcess);
    if (withEmptyParent) commandLine += L" /delparent";
    if (reboot) commandLine += L" /reboot";
    return commandLine;
}

bool IsInOwnMakerFolder(const std::wstring& installFolder, const std::wstring& productFolder) {
    const std::wstring product = WithoutTrailingBackslashes(productFolder);
    // A product folder without a backslash has no maker level, so no parent is claimed.
    if (product.find(L'\\') == std::wstring::npos) return false;
    // Putting a backslash in front makes the match start at a whole folder name, so
    // "\XMaker\Product" does not end with "\Maker\Product".
    return EndsWithIgnoringCase(WithoutTrailingBackslashes(installFolder), L"\\" + product);
}
