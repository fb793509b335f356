/*
 * Bounds checks for the values a setup script names: link and file paths, registry keys, product
 * names and folders, profile paths, driver names and versions. Each check returns an empty string
 * when the value passes, else one message with the value quoted in UTF-8. The paths share one
 * rule, IsPlainRelativePath, built on the package's safe entry name test. Registry keys are split
 * at backslashes and placed below their SOFTWARE or SYSTEM level; when a whole tree is meant, they
 * are also compared against a list of keys other products share. Names and prefixes are compared
 * ignoring case.
 */
#include "setup/script/script_bounds.h"

#include <cwctype>
#include <vector>

#include "package/entry_name.h"
#include "zelgui/xml/utf_text.h"

namespace script {
namespace {

std::string Quoted(const std::wstring& text) { return "\"" + ZelGui::WideToUtf8(text) + "\""; }

// Compares through towupper one character at a time, after the length check, so neither string is
// read past its end.
bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (std::towupper(a[k]) != std::towupper(b[k])) return false;
    }
    return true;
}

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Empty parts are kept, so a doubled backslash gives "A", "", "B" and an empty key gives one empty
// part. Callers rely on parts[0] existing and on empty parts staying visible.
std::vector<std::wstring> SplitParts(const std::wstring& key, wchar_t separator = L'\\') {
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = key.find(separator, start);
        parts.push_back(key.substr(start, end - start));
        if (end == std::wstring::npos) return parts;
        start = end + 1;
    }
}

// What a safe entry name allows, plus the characters no file name may hold.
bool IsPlainRelativePath(const std::wstring& path) {
    if (!package::IsSafeEntryName(path)) return false;
    for (wchar_t c : path) {
        // Characters below 0x20 are control characters; the listed ones cannot appear in a Windows
        // file name, and "/" would act as a second separator.
        if (c < 0x20 || std::wstring(L"<>\"|?*/").find(c) != std::wstring::npos) return false;
    }
    // A doubled backslash or a trailing one would leave an empty part in the path.
    return path.find(L"\\\\") == std::wstring::npos && path.back() != L'\\';
}

constexpr const wchar_t* kHives[] = {L"HKEY_CLASSES_ROOT", L"HKEY_CURRENT_USER", L"HKEY_LOCAL_MACHINE"};

// Keys below the SOFTWARE level that hold every product's entries; a whole
// tree among them would take other products with it.
constexpr const wchar_t* kSharedKeys[] = {
    L"Classes\\CLSID", L"Classes\\Interface", L"Classes\\TypeLib", L"Classes\\AppID",
    L"Classes\\Directory", L"Classes\\Folder", L"Classes\\*",
    L"Microsoft\\Windows", L"Microsoft\\Windows\\CurrentVersion",
    L"Microsoft\\Windows\\CurrentVersion\\Run", L"Microsoft\\Windows\\CurrentVersion\\RunOnce",
    L"Microsoft\\Windows\\CurrentVersion\\Uninstall", L"Microsoft\\Windows\\CurrentVersion\\App Paths",
    L"Microsoft\\Windows\\CurrentVersion\\Explorer", L"Microsoft\\Windows NT",
    L"Microsoft\\Windows NT\\CurrentVersion", L"CurrentControlSet\\Services", L"CurrentControlSet\\Control",
    L"CurrentControlSet\\Enum",
};

bool IsSharedKey(const std::vector<std::wstring>& parts, size_t first) {
    std::wstring rest;
    // Joins the parts from |first| on with backslashes. Only an exact match refuses, so
    // "CurrentControlSet\Services\x" lies below a shared key and passes.
    for (size_t k = first; k < parts.size(); ++k) rest += (rest.empty() ? L"" : L"\\") + parts[k];
    for (const wchar_t* shared : kSharedKeys) {
        if (EqualsIgnoringCase(rest, shared)) return true;
    }
    return false;
}

// Index of the first part below the SOFTWARE/SYSTEM level, or npos when the
// key does not lie below one.
size_t FirstPartBelowLevel(const std::vector<std::wstring>& parts) {
    if (EqualsIgnoringCase(parts[0], L"HKEY_CLASSES_ROOT")) return 1;  // HKCR is SOFTWARE\Classes
    if (parts.size() < 2) return std::wstring::npos;
    if (EqualsIgnoringCase(parts[1], L"SYSTEM")) return 2;
    if (!EqualsIgnoringCase(parts[1], L"SOFTWARE")) return std::wstring::npos;
    // Wow6432Node moves the level one part down, so "HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node\A\B"
    // needs the same two parts below it as its plain form.
    if (parts.size() > 2 && EqualsIgnoringCase(parts[2], L"Wow6432Node")) return 3;
    return 2;
}

}  // namespace

std::string CheckLinkName(const std::wstring& name) {
    if (!IsPlainRelativePath(name)) return "link name " + Quoted(name) + " must be a plain relative path";
    if (!EndsWithIgnoringCase(name, L".lnk")) return "link name " + Quoted(name) + " must end with .lnk";
    return {};
}

std::string CheckInstalledFile(const std::wstring& file) {
    if (!IsPlainRelativePath(file)) {
        return "file " + Quoted(file) + " must be a plain path inside the installation folder";
    }
    return {};
}

std::string CheckRegistryKey(const std::wstring& key, KeyUse use) {
    const std::vector<std::wstring> parts = SplitParts(key);
    bool knownHive = false;
    // parts[0] always exists because SplitParts returns at least one part.
    for (const wchar_t* hive : kHives) knownHive = knownHive || EqualsIgnoringCase(parts[0], hive);
    if (!knownHive) {
        return "registry key " + Quoted(key) +
               " must start with HKEY_CLASSES_ROOT, HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE";
    }
    for (const std::wstring& part : parts) {
        if (part.empty()) return "registry key " + Quoted(key) + " has an empty part";
    }
    const size_t first = FirstPartBelowLevel(parts);
    // Example: HKEY_LOCAL_MACHINE\SOFTWARE\A has first 2 and three parts, fewer than the four
    // needed, so it is refused. HKEY_CLASSES_ROOT\.x has first 1 and needs only two parts.
    const size_t needed = first == 1 ? 1 : 2;  // HKCR already stands one level below SOFTWARE
    if (first == std::wstring::npos || parts.size() < first + needed) {
        return "registry key " + Quoted(key) + " must lie at least two levels below SOFTWARE or SYSTEM";
    }
    const size_t sharedFrom = first == 1 ? 0 : first;
    std::vector<std::wstring> below = parts;
    // HKCR is rewritten as "Classes" and compared from its own position, so
    // HKEY_CLASSES_ROOT\CLSID matches the shared "Classes\CLSID".
    if (first == 1) below[0] = L"Classes";
    if (use == KeyUse::kWholeTree && IsSharedKey(below, sharedFrom)) {
        return "registry key " + Quoted(key) + " is shared by other products and cannot be deleted";
    }
    return {};
}

std::string CheckProductName(const std::wstring& name) {
    // The name becomes a key name, so the ban on backslash keeps it a single key; "." and ".." are
    // refused as names.
    if (name.empty() || name.size() > 255 || name.find(L'\\') != std::wstring::npos || name == L"." ||
        name == L"..") {
        return "product name " + Quoted(name) + " must be a non-empty registry key name (no \\, at most 255)";
    }
    for (wchar_t c : name) {
        if (c < 0x20) return "product name " + Quoted(name) + " holds a control character";
    }
    return {};
}

std::string CheckProductFolder(const std::wstring& folder) {
    if (!IsPlainRelativePath(folder)) {
        return "folder " + Quoted(folder) + " must be a plain relative path below Program Files";
    }
    return {};
}

std::string CheckProfilePath(const std::wstring& path) {
    for (const wchar_t* root : {L"%LOCALAPPDATA%\\", L"%APPDATA%\\", L"%PROGRAMDATA%\\", L"%SYSTEMDRIVE%\\"}) {
        const std::wstring prefix = root;
        // The prefix must be followed by at least one character, so "%SYSTEMDRIVE%\" alone fails.
        // The remainder must itself be a plain relative path, which keeps ".." out.
        if (path.size() > prefix.size() && EqualsIgnoringCase(path.substr(0, prefix.size()), prefix) &&
            IsPlainRelativePath(path.substr(prefix.size()))) {
            return {};
        }
    }
    return "path " + Quoted(path) +
           " must start with %LOCALAPPDATA%\\, %APPDATA%\\, %PROGRAMDATA%\\ or %SYSTEMDRIVE%\\ "
           "followed by a plain relative path";
}

std::string CheckDriverName(const std::wstring& name) {
    // The backslash test makes it a bare file name, where the plain path rule alone would allow
    // folders.
    if (name.find(L'\\') != std::wstring::npos || !IsPlainRelativePath(name) || !EndsWithIgnoringCase(name, L".sys")) {
        return "pending driver " + Quoted(name) + " must be a file name ending with .sys";
    }
    return {};
}

// Each part fits the 16 bits a Windows version resource gives it.
std::string CheckVersion(const std::wstring& version) {
    // An empty version is replaced by "x", which fails the digit test, so it is refused.
    const std::vector<std::wstring> parts = SplitParts(version.empty() ? L"x" : version, L'.');
    bool valid = parts.size() <= 4;
    for (const std::wstring& part : parts) {
        // The && order matters: stoul runs only on a non-empty run of at most five digits, so it
        // cannot throw. A part such as 70000 then fails the 0xFFFF bound.
        valid = valid && !part.empty() && part.size() <= 5 &&
                part.find_first_not_of(L"0123456789") == std::wstring::npos && std::stoul(part) <= 0xFFFF;
    }
    if (!valid) return "version " + Quoted(version) + " must be one to four dotted numbers";
    return {};
}

}  // namespace script
