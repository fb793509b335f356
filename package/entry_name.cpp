/*
 * Decides whether a package entry name stays inside the destination folder and, for the packer,
 * whether Windows can also store it. A name is split at each backslash into parts. The whole name
 * is refused when it starts with a backslash or holds ':' or '/'. A part is refused when it is
 * only dots and blanks or when its base is a device name. The UTF-8 check widens each byte to one
 * wchar_t, runs the same safety test, and then also rejects empty parts, control characters and
 * <>"|?*.
 */
#include "package/entry_name.h"

#include <cwchar>
#include <vector>

namespace package {

namespace {

// Starts with one part, so an empty name gives one empty part and "a\\" gives "a" and "". Empty
// parts pass the safety test and are refused only by IsStorablePart.
std::vector<std::wstring> NameParts(const std::wstring& name) {
    std::vector<std::wstring> parts(1);
    for (wchar_t c : name) {
        if (c == L'\\') {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    return parts;
}

// Windows drops trailing dots and blanks, so ". ." or "... " may mean "..".
bool IsDotsAndBlanks(const std::wstring& part) {
    return !part.empty() && part.find_first_not_of(L". ") == std::wstring::npos;
}

// "CON", "nul.txt", "com1.log": opened as the device, wherever the folder is.
bool IsDeviceName(const std::wstring& part) {
    static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"COM1", L"COM2", L"COM3",
                                              L"COM4", L"COM5", L"COM6", L"COM7", L"COM8", L"COM9", L"LPT1",
                                              L"LPT2", L"LPT3", L"LPT4", L"LPT5", L"LPT6", L"LPT7", L"LPT8",
                                              L"LPT9"};
    // The base is the text before the first dot, with trailing blanks cut and then
    // ASCII-uppercased. For example, "lpt9 .txt" becomes "lpt9 ", then "lpt9", then "LPT9", which
    // is refused; "com10" becomes "COM10", which is not listed.
    std::wstring base = part.substr(0, part.find(L'.'));
    base.erase(base.find_last_not_of(L' ') + 1);
    for (wchar_t& c : base) c = (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    for (const wchar_t* device : kDevices) {
        if (base == device) return true;
    }
    return false;
}

bool IsStorablePart(const std::wstring& part) {
    static const wchar_t kForbidden[] = L"<>\"|?*";
    if (part.empty()) return false;
    for (wchar_t c : part) {
        // c < 0x20 catches control characters such as tab.
        if (c < 0x20 || std::wcschr(kForbidden, c) != nullptr) return false;
    }
    return true;
}

}  // namespace

bool IsSafeEntryName(const std::wstring& name) {
    // A leading "\\" roots the name: the drive's top, or a UNC server.
    if (!name.empty() && name[0] == L'\\') return false;
    if (name.find_first_of(L":/") != std::wstring::npos) return false;
    for (const std::wstring& part : NameParts(name)) {
        if (IsDotsAndBlanks(part) || IsDeviceName(part)) return false;
    }
    return true;
}

bool IsStorableUtf8EntryName(const std::string& name) {
    std::wstring widened;
    // Each byte, including those of 0x80 and above, becomes one wchar_t, so only ASCII bytes can
    // match any of the checks.
    for (unsigned char c : name) widened.push_back(c);
    if (!IsSafeEntryName(widened)) return false;
    for (const std::wstring& part : NameParts(widened)) {
        if (!IsStorablePart(part)) return false;
    }
    return true;
}

}  // namespace package
