// Table-of-contents codec: the portable half of the package reader and the
// packer. Names stay raw bytes in the package's ANSI code page; converting
// them is the caller's business. Decoding never reads outside the buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "package/package_format.h"

namespace package {

struct TocEntry {
    uint32_t resourceNumber = 0;
    uint32_t unpackedSize = 0;
    uint32_t packedSize = 0;
    std::string name;  // ANSI bytes, "\" separators

    bool operator==(const TocEntry& other) const {
        return resourceNumber == other.resourceNumber && unpackedSize == other.unpackedSize &&
               packedSize == other.packedSize && name == other.name;
    }
};

std::vector<uint8_t> EncodeToc(const std::vector<TocEntry>& entries);

// kSuccess, kPackageEmpty or kPackageDamaged. |entries| holds the rows in
// table order on success and is empty otherwise.
Result DecodeToc(const uint8_t* data, size_t size, std::vector<TocEntry>& entries);

// A name that could leave the destination folder, or that Windows cannot
// store as a file, makes the whole table damaged. Checked on the decoded
// name: a double-byte character's trail byte may equal '\\' or '|'.
bool IsSafeEntryName(const std::wstring& name);
// The same for a UTF-8 name: UTF-8 never hides ASCII inside a multi-byte
// character, and only ASCII decides.
bool IsSafeUtf8EntryName(const std::string& name);

}  // namespace package
