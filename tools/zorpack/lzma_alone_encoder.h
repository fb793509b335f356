// Compresses one file (or bytes made in memory) into the package's LZMA-alone stream: properties 0x5D,
// a 16 MiB window and the real unpacked size in the header. Throws
// std::runtime_error when the file cannot be read or memory runs out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zorpack {

// |progress| receives the count of input bytes consumed so far.
std::vector<uint8_t> CompressFile(const std::filesystem::path& file, uint64_t size,
                                  const std::function<void(uint64_t)>& progress);
std::vector<uint8_t> CompressBytes(const std::string& bytes, const std::function<void(uint64_t)>& progress);

}  // namespace zorpack
