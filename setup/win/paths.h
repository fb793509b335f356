// Path normalisation and the program's well-known paths. Every function
// works on the caller's strings or returns new ones; none fails loudly: a
// step the platform refuses leaves the text as it was, an unreadable path is empty.
#pragma once

#include <string>

// Normalisation steps, applied in the order listed, each when its bit is set.
constexpr unsigned kPathRemoveArgs = 0x80;         // after a leading trim when kPathTrim is set too
constexpr unsigned kPathParseIconLocation = 0x100;  // cuts ",<index>"
constexpr unsigned kPathTrim = 0x01;
constexpr unsigned kPathUnquote = 0x02;
constexpr unsigned kPathTrimAfterUnquote = 0x04;
constexpr unsigned kPathExpandEnvironment = 0x200;
constexpr unsigned kPathCanonicalize = 0x08;  // only when the text holds a backslash and a dot
constexpr unsigned kPathStripLongPrefix = 0x10;
constexpr unsigned kPathForwardSlashes = 0x20;
constexpr unsigned kPathMakePretty = 0x40;  // an all-upper-case path in lower case

constexpr unsigned kStandardCleanUp = kPathTrim | kPathUnquote | kPathTrimAfterUnquote | kPathExpandEnvironment |
                                      kPathCanonicalize | kPathStripLongPrefix;
static_assert(kStandardCleanUp == 0x21F, "the standard clean-up every taken path goes through");

std::wstring& NormalizePath(std::wstring& path, unsigned options);
std::wstring CleanUpPath(const std::wstring& text);

// The platform's path append; an empty |text| adds a backslash unless the
// path ends with one already.
std::wstring& AppendPath(std::wstring& path, const std::wstring& text);

// Everything before the last component, with its trailing backslash.
std::wstring ParentFolder(const std::wstring& path);

// Empty when the platform cannot tell.
std::wstring ProgramPath();

// The first existing of the profile's "Local Settings\Temp", %TMP%, %TEMP%,
// else a "Temp" folder made beside the program; always ends with a backslash.
std::wstring TemporaryFolder();

// The platform's full path of |path| (GetFullPathName): relative parts resolved
// against the current folder, "." and ".." taken out; empty when it fails.
std::wstring FullPath(const std::wstring& path);
