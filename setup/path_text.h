// The text-only steps of path normalisation: they touch characters, never
// the file system. Each works in place on a caller's string and cannot fail;
// text that does not match a step's pattern is left as it is.
#pragma once

#include <string>

// White space here is the ASCII set (space, tab, CR, LF, VT, FF).
void TrimLeadingWhiteSpace(std::wstring& text);
void TrimWhiteSpace(std::wstring& text);

// Replaces "<text>" by <text> when the first and the last character are
// both a double quote; with |trimAfterwards| the result is trimmed again.
void Unquote(std::wstring& text, bool trimAfterwards);

// \\?\X:... becomes X:..., \\?\UNC\server\share becomes \\server\share;
// every other text (a volume name, say) stays unchanged.
void StripLongPathPrefix(std::wstring& text);

void ForwardSlashesToBackslashes(std::wstring& text);
