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

}  // namespace package
