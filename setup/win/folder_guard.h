// The one folder guard: every folder the program removes with everything in
// it, and every folder chosen for a product, is asked about here first. It
// refuses rather than guesses: a path it cannot resolve is refused.
#pragma once

#include <string>

// The folder as the guard resolved it (absolute, long-named, normalised), or
// empty when it is refused. Refused: a relative path, a drive root, the
// Windows folder and everything in it, the Program Files roots, ProgramData,
// the Users folder, every profile and Public, the user folders (Desktop,
// Documents, Downloads, Music, Pictures, Videos, the AppData roots, the
// Start menu), the temporary folder, and every folder that holds one of
// them. Short (8.3) names, junctions and substituted drives are resolved
// before judging. Act on the returned path, not on the text that was asked.
std::wstring AllowedFolder(const std::wstring& folder);

// The same judgement, for callers that only decide.
bool IsFolderAllowed(const std::wstring& folder);
