// Decodes one LZMA-alone stream (5 property bytes, 64-bit unpacked size,
// data) from a byte source into a byte sink. Unlike a plain decode call it
// reports a corrupt, truncated or short stream as a failure.
#pragma once

#include <cstddef>
#include <cstdint>

namespace package {

class IByteSource {
public:
    virtual ~IByteSource() = default;
    // Returns the number of bytes read; fewer than asked means the end.
    virtual size_t ReadBytes(void* buffer, size_t size) = 0;
};

class IByteSink {
public:
    virtual ~IByteSink() = default;
    virtual bool WriteBytes(const void* buffer, size_t size) = 0;
};

enum class DecodeResult {
    kOk,
    kBadHeader,     // missing header or properties the decoder rejects
    kCorrupt,       // the data cannot be decoded
    kWrongLength,   // the stream ended before or after the header's size
    kWriteFailed,
    kOutOfMemory,
};

DecodeResult DecodeLzmaAlone(IByteSource& in, IByteSink& out);

}  // namespace package
