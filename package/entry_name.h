// Which package entry names may be written below a destination folder, and
// which the packer accepts. Portable: the reader checks the name decoded from
// the package's code page, the packer the UTF-8 name it is about to store.
#pragma once

#include <string>

namespace package {

// A name that could lead out of the destination folder (rooted, a drive or
// stream ":", "/", a part of dots and blanks such as "..", a device such as
// "CON") makes the whole table damaged. Other names Windows cannot store fail
// alone, when their file is created. Checked on the decoded name: a
// double-byte character's trail byte may equal '\\'.
bool IsSafeEntryName(const std::wstring& name);
// What the packer accepts: a safe name that Windows can also store as a file
// (no empty part, no control character or <>"|?*). UTF-8 never hides ASCII
// inside a multi-byte character, and only ASCII decides.
bool IsStorableUtf8EntryName(const std::string& name);

}  // namespace package
