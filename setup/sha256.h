// SHA-256 of a byte stream, fed in pieces of any size. Portable; the
// installation manifest records one digest per installed file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Sha256 {
public:
    Sha256();
    void Update(const void* data, size_t size);
    // The digest as 64 lower-case hex digits; the object is spent afterwards.
    std::string HexDigest();

private:
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> m_state;
    std::array<uint8_t, 64> m_block = {};
    size_t m_blockSize = 0;
    uint64_t m_totalBytes = 0;
};
