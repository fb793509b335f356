/*
 * Reduces a drive path to a comparable key and judges it against the protected lists. Comparable
 * upper-cases the drive letter and each part in ASCII, trims each part's trailing dots and blanks,
 * and refuses any part the file system could read differently. JudgeFolder builds the same key for
 * every protected entry and compares keys with a boundary check at "\", so the order of its checks
 * decides which verdict wins.
 */
#include "setup/folder_guard.h"

namespace folder_guard {
namespace {

// What every profile holds; the current user's are also asked for by name,
// since they may have been moved.
const wchar_t* const kProfileFolders[] = {
    L"Desktop",  L"Documents",       L"Downloads",     L"Music",         L"Pictures",
    L"Videos",   L"Favorites",       L"Links",         L"Contacts",      L"Saved Games",
    L"Searches", L"AppData\\Roaming", L"AppData\\Local", L"AppData\\LocalLow",
};

// Only a to z are folded; other letters keep their case, so non-ASCII names match only as written.
wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The file system drops trailing dots and blanks: "Windows. " is "Windows".
std::wstring TrimmedPart(const std::wstring& part) {
    const size_t end = part.find_last_not_of(L". ");
    return end == std::wstring::npos ? std::wstring() : part.substr(0, end + 1);
}

bool IsPlainPart(const std::wstring& part) {
    // A part made only of dots and blanks trims to empty, which is how "." and ".." are refused;
    // the ":" in the set also catches stream names.
    return part.find_first_of(L":*?\"<>|") == std::wstring::npos && !TrimmedPart(part).empty();
}

// "X:" followed by its parts in upper case, one "\" before each; kAllowed
// when |path| could be read so.
Verdict Comparable(const std::wstring& path, std::wstring& key) {
    if (!IsAbsoluteDrivePath(path)) return Verdict::kNotAbsolute;
    key.assign(1, AsciiUpper(path[0]));
    key += L':';
    // Index 3 is just past "X:\"; looping up to the size takes a last part that has no trailing
    // separator, so "c:/Windows. /" gives "C:\WINDOWS".
    size_t start = 3;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::wstring part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;  // "C:\\a\" names C:\a
        if (!IsPlainPart(part)) return Verdict::kNotNormalised;
        key += L'\\';
        for (wchar_t c : TrimmedPart(part)) key += AsciiUpper(c);
    }
    return Verdict::kAllowed;
}

bool IsSameOrBelow(const std::wstring& key, const std::wstring& top) {
    // The boundary check keeps "C:\WINDOWSAPPS" from counting as below "C:\WINDOWS".
    return key.compare(0, top.size(), top) == 0 && (key.size() == top.size() || key[top.size()] == L'\\');
}

bool IsStrictlyBelow(const std::wstring& key, const std::wstring& top) {
    return key.size() > top.size() && IsSameOrBelow(key, top);
}

}  // namespace

bool IsAbsoluteDrivePath(const std::wstring& path) {
    return path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == L':' && IsSeparator(path[2]);
}

void AddProfile(ProtectedFolders& folders, const std::wstring& profile) {
    folders.folders.push_back(profile);
    for (const wchar_t* name : kProfileFolders) folders.folders.push_back(profile + L"\\" + name);
}

Verdict JudgeFolder(const std::wstring& path, const ProtectedFolders& folders) {
    std::wstring key;
    const Verdict readable = Comparable(path, key);
    if (readable != Verdict::kAllowed) return readable;
    // A key of only "X:" means every part was empty, so "C:\\" and "d:/" are both drive roots.
    if (key.size() == 2) return Verdict::kDriveRoot;
    std::wstring other;
    for (const std::wstring& tree : folders.trees) {
        if (Comparable(tree, other) == Verdict::kAllowed && IsSameOrBelow(key, other)) {
            return Verdict::kInsideSystemTree;
        }
    }
    // An exact match returns at once, but holding a protected folder only sets the verdict and the
    // scan goes on. So "C:\Users", which is listed itself, is kProtected even though it also holds
    // "C:\Users\Public".
    Verdict verdict = Verdict::kAllowed;
    for (const std::wstring& folder : folders.folders) {
        if (Comparable(folder, other) != Verdict::kAllowed) continue;
        if (key == other) return Verdict::kProtected;
        if (IsStrictlyBelow(other, key)) verdict = Verdict::kHoldsProtected;
    }
    return verdict;
}

}  // namespace folder_guard
