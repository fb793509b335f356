#include "setup/path_text.h"

#include <algorithm>

namespace {

constexpr wchar_t kWhiteSpace[] = L" \t\r\n\v\f";
constexpr wchar_t kLongPathPrefix[] = L"\\\\?\\";
constexpr size_t kLongPathPrefixLength = 4;
constexpr wchar_t kUncMarker[] = L"UNC\\";
constexpr size_t kUncMarkerLength = 4;

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// \\?\X: — the text goes on after the prefix with a drive letter and a colon.
bool HasDriveAfterPrefix(const std::wstring& text) {
    return text.size() > kLongPathPrefixLength + 1 && IsAsciiLetter(text[kLongPathPrefixLength]) &&
           text[kLongPathPrefixLength + 1] == L':';
}

// \\?\UNC\ — compared ignoring case.
bool HasUncAfterPrefix(const std::wstring& text) {
    if (text.size() <= kLongPathPrefixLength + kUncMarkerLength - 1) return false;
    for (size_t i = 0; i < kUncMarkerLength; ++i) {
        if (AsciiUpper(text[kLongPathPrefixLength + i]) != kUncMarker[i]) return false;
    }
    return true;
}

}  // namespace

void TrimLeadingWhiteSpace(std::wstring& text) { text.erase(0, text.find_first_not_of(kWhiteSpace)); }

void TrimWhiteSpace(std::wstring& text) {
    TrimLeadingWhiteSpace(text);
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

void Unquote(std::wstring& text, bool trimAfterwards) {
    // A lone quote is both the first and the last character, but no pair: it stays.
    if (text.size() < 2 || text.front() != L'"' || text.back() != L'"') return;
    text = text.substr(1, text.size() - 2);
    if (trimAfterwards) TrimWhiteSpace(text);
}

void StripLongPathPrefix(std::wstring& text) {
    if (text.compare(0, kLongPathPrefixLength, kLongPathPrefix) != 0) return;
    if (HasDriveAfterPrefix(text)) {
        text.erase(0, kLongPathPrefixLength);
    } else if (HasUncAfterPrefix(text)) {
        // Keeps the two leading backslashes: \\?\UNC\server becomes \\server.
        text.erase(2, kLongPathPrefixLength - 2 + kUncMarkerLength);
    }
}

void ForwardSlashesToBackslashes(std::wstring& text) { std::replace(text.begin(), text.end(), L'/', L'\\'); }
