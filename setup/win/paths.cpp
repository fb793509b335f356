#include "setup/win/paths.h"

#include <windows.h>
#include <shlwapi.h>

#include "setup/path_text.h"

namespace {

constexpr DWORD kProgramPathBuffer = MAX_PATH + 1;

const wchar_t* const kTemporaryCandidates[] = {L"%USERPROFILE%\\Local Settings\\Temp\\", L"%TMP%\\", L"%TEMP%\\"};

// The shell calls used this way only shorten the text or keep its length, so
// the string's own buffer, terminator included, always holds the result.
template <typename Edit>
void EditInPlace(std::wstring& path, Edit edit) {
    edit(path.data());
    path.resize(wcslen(path.c_str()));
}

void ExpandEnvironment(std::wstring& path) {
    std::wstring buffer(path.size() + 1, L'\0');
    DWORD needed = ExpandEnvironmentStringsW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (needed > buffer.size()) {
        buffer.assign(needed, L'\0');
        needed = ExpandEnvironmentStringsW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    }
    if (needed == 0 || needed > buffer.size()) return;
    path.assign(buffer.c_str());
}

// Mend: the shell's canonicaliser writes up to MAX_PATH characters whatever
// the buffer, so it gets MAX_PATH, and a text that long is left as it is.
void Canonicalize(std::wstring& path) {
    if (path.empty() || path.size() >= MAX_PATH || path.find(L"\\.") == std::wstring::npos) return;
    wchar_t buffer[MAX_PATH];
    if (PathCanonicalizeW(buffer, path.c_str())) path = buffer;
}

bool AppendWithShell(std::wstring& path, const std::wstring& text) {
    if (path.size() + 1 + text.size() >= MAX_PATH) return false;
    wchar_t buffer[MAX_PATH];
    path.copy(buffer, path.size());
    buffer[path.size()] = L'\0';
    if (!PathAppendW(buffer, text.c_str())) return false;
    path = buffer;
    return true;
}

bool IsFolder(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring ExistingTemporaryCandidate() {
    for (const wchar_t* candidate : kTemporaryCandidates) {
        wchar_t buffer[MAX_PATH];
        const DWORD length = ExpandEnvironmentStringsW(candidate, buffer, MAX_PATH);
        if (length != 0 && length <= MAX_PATH && IsFolder(buffer)) return buffer;
    }
    return {};
}

}  // namespace

std::wstring& NormalizePath(std::wstring& path, unsigned options) {
    if (options & kPathRemoveArgs) {
        if (options & kPathTrim) TrimLeadingWhiteSpace(path);
        EditInPlace(path, PathRemoveArgsW);
    }
    if (options & kPathParseIconLocation) EditInPlace(path, PathParseIconLocationW);
    if (options & kPathTrim) TrimWhiteSpace(path);
    if (options & kPathUnquote) Unquote(path, (options & kPathTrimAfterUnquote) != 0);
    if (options & kPathExpandEnvironment) ExpandEnvironment(path);
    if (options & kPathCanonicalize) Canonicalize(path);
    if (options & kPathStripLongPrefix) StripLongPathPrefix(path);
    if (options & kPathForwardSlashes) ForwardSlashesToBackslashes(path);
    if (options & kPathMakePretty) EditInPlace(path, PathMakePrettyW);
    return path;
}

std::wstring CleanUpPath(const std::wstring& text) {
    std::wstring path = text;
    return NormalizePath(path, kStandardCleanUp);
}

std::wstring& AppendPath(std::wstring& path, const std::wstring& text) {
    if (text.empty()) {
        if (path.empty() || path.back() != L'\\') path += L'\\';
        return path;
    }
    if (AppendWithShell(path, text)) return path;
    // A join too long for the shell's buffer is made as plain text (no dot
    // resolution): dropping it would leave the caller holding the parent folder.
    if (!path.empty() && path.back() != L'\\' && text.front() != L'\\') path += L'\\';
    path += text;
    return path;
}

std::wstring ParentFolder(const std::wstring& path) {
    const std::wstring clean = CleanUpPath(path);
    const wchar_t* name = PathFindFileNameW(clean.c_str());
    return clean.substr(0, static_cast<size_t>(name - clean.c_str()));
}

std::wstring ProgramPath() {
    std::wstring buffer(kProgramPathBuffer, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return CleanUpPath(buffer);
        }
        // Mend: a path that fills the buffer may be cut; it is read again into more room.
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring TemporaryFolder() {
    const std::wstring existing = ExistingTemporaryCandidate();
    if (!existing.empty()) return CleanUpPath(existing);
    std::wstring beside = ParentFolder(ProgramPath());
    AppendPath(beside, L"Temp");
    CreateDirectoryW(beside.c_str(), nullptr);
    // Mend: the trailing backslash the other candidates have, so that callers
    // joining a file name by concatenation get a path inside the folder.
    return CleanUpPath(AppendPath(beside, L""));
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return {};
    full.resize(length);
    return full;
}
