// The setup program's version resource (type 16, id 1), so that Windows'
// file properties name the product, its version and its maker rather than
// the stub. Portable: the block layout is written byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/zorpack/pe_resources.h"

namespace zorpack {

struct VersionFacts {
    std::string productName;  // UTF-8, as the script says; the others may be empty
    std::string version;
    std::string publisher;
};

// Version text "2.1.0-beta" gives 2.1.0.0: leading numbers up to four, each
// at most 65535; the text itself is kept for the string table.
void ParseVersionNumbers(const std::string& version, uint16_t numbers[4]);

// The resource, language neutral; throws std::runtime_error for text that is not UTF-8.
Resource VersionResource(const VersionFacts& facts);

}  // namespace zorpack
