// Removes a folder with everything in it, as far as the file system lets it:
// files in use, and the folders that hold them, stay where they are. The
// caller owns the callback and its context; failures are passed over quietly.
#pragma once

#include <string>

// Called once per attempted file deletion, never for a folder.
using DeleteCallback = void (*)(void* context);

// False, with nothing touched, when the folder cannot be listed. Read-only
// files are made normal before deletion. Paths are built without a length
// limit; an entry the platform refuses at its length simply stays.
// Mend: a link (reparse point) is removed itself, never followed, so that a
// junction or symbolic link can never lead the walk out of the folder; a
// folder that is itself a link is removed as a link and never listed.
bool RecursiveDelete(const std::wstring& folder, DeleteCallback callback, void* context);
