// Name table codec (package_format.h): the packer writes every entry's name
// in UTF-8, the reader prefers these names to the table of contents' code
// page bytes. Decoding never reads outside the buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace package {

std::vector<uint8_t> EncodeNameTable(const std::vector<std::string>& utf8Names);

// False, with |utf8Names| empty, for anything but one whole table: a wrong
// magic, a count above the entry limit, a length past the end or bytes left over.
bool DecodeNameTable(const uint8_t* data, size_t size, std::vector<std::string>& utf8Names);

}  // namespace package
