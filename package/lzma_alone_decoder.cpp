/*
 * Decodes an LZMA-alone stream from a byte source into a sink with the LZMA SDK decoder. The
 * header gives the properties and the unpacked size. Decoder then allocates the probabilities and
 * a dictionary no larger than the output needs. The loop feeds 64 KiB input chunks and writes each
 * newly decoded span of the dictionary straight to the sink, wrapping to the buffer's start when
 * it is full. The result separates header, memory, write, corruption and length failures.
 */
#include "package/lzma_alone_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "LzmaDec.h"
#include "package/package_format.h"

namespace package {
namespace {

// An all-ones size in the header means the length is unknown, and only an end marker can finish
// the stream.
constexpr uint64_t kUnknownSize = ~uint64_t(0);
constexpr size_t kInputChunk = 1 << 16;

void* Allocate(ISzAllocPtr, size_t size) { return std::malloc(size); }
void Release(ISzAllocPtr, void* address) { std::free(address); }
const ISzAlloc kAllocator = {Allocate, Release};

// Owns the decoder state and a dictionary no larger than the output needs:
// a small file never costs the full 16 MiB window.
class Decoder {
public:
    Decoder() { LzmaDec_CONSTRUCT(&m_state); }
    ~Decoder() { LzmaDec_FreeProbs(&m_state, &kAllocator); }

    DecodeResult Init(const uint8_t* props, uint64_t unpackedSize) {
        CLzmaProps parsed;
        if (LzmaProps_Decode(&parsed, props, kLzmaPropsSize) != SZ_OK) return DecodeResult::kBadHeader;
        const SRes probs = LzmaDec_AllocateProbs(&m_state, props, kLzmaPropsSize, &kAllocator);
        if (probs == SZ_ERROR_MEM) return DecodeResult::kOutOfMemory;
        if (probs != SZ_OK) return DecodeResult::kBadHeader;
        // The window is at least 4 KiB but is cut to the output size. With a 16 MiB window, a
        // 100-byte file gets a 100-byte buffer and an empty file gets 1 byte. An unknown size
        // keeps the full window.
        const uint64_t window = std::max<uint64_t>(parsed.dicSize, 1 << 12);
        const size_t size = static_cast<size_t>(std::min<uint64_t>({window, std::max<uint64_t>(unpackedSize, 1), SIZE_MAX / 2}));
        m_dictionary.reset(new (std::nothrow) uint8_t[size]);
        if (!m_dictionary) return DecodeResult::kOutOfMemory;
        // The decoder writes into this buffer, which Decoder owns. LzmaDec_FreeProbs in the
        // destructor frees only the probabilities.
        m_state.dic = m_dictionary.get();
        m_state.dicBufSize = size;
        LzmaDec_Init(&m_state);
        return DecodeResult::kOk;
    }

    CLzmaDec& State() { return m_state; }

private:
    CLzmaDec m_state;
    std::unique_ptr<uint8_t[]> m_dictionary;
};

bool ReadHeader(IByteSource& in, uint8_t* props, uint64_t& unpackedSize) {
    uint8_t header[kLzmaHeaderSize];
    if (in.ReadBytes(header, sizeof(header)) != sizeof(header)) return false;
    std::copy(header, header + kLzmaPropsSize, props);
    unpackedSize = 0;
    // The size bytes after the properties are read from the last one down, giving a little-endian
    // 64-bit value.
    for (size_t i = kLzmaHeaderSize; i-- > kLzmaPropsSize;) unpackedSize = unpackedSize << 8 | header[i];
    return true;
}

}  // namespace

DecodeResult DecodeLzmaAlone(IByteSource& in, IByteSink& out) {
    uint8_t props[kLzmaPropsSize];
    uint64_t unpackedSize = 0;
    if (!ReadHeader(in, props, unpackedSize)) return DecodeResult::kBadHeader;
    Decoder decoder;
    const DecodeResult init = decoder.Init(props, unpackedSize);
    if (init != DecodeResult::kOk) return init;
    CLzmaDec& state = decoder.State();

    std::vector<uint8_t> input(kInputChunk);
    size_t inPos = 0, inSize = 0;
    uint64_t written = 0;
    bool inputEnded = false;
    for (;;) {
        if (inPos == inSize && !inputEnded) {
            inSize = in.ReadBytes(input.data(), input.size());
            inPos = 0;
            // A short read marks the end of input, and no later read is attempted.
            inputEnded = inSize < input.size();
        }
        // When full, the dictionary wraps to its start. Its bytes have already been written out,
        // and the decoder keeps using them as history.
        if (state.dicPos == state.dicBufSize) state.dicPos = 0;
        const size_t dicStart = state.dicPos;
        const uint64_t remaining = unpackedSize - written;
        // lastWindow holds when the rest of the output fits before the buffer's end. For example,
        // 100 bytes left at dicPos 0 gives a dicLimit of 100, and LZMA_FINISH_END makes the
        // decoder stop exactly at the unpacked size.
        const bool lastWindow = unpackedSize != kUnknownSize && remaining <= state.dicBufSize - dicStart;
        const size_t dicLimit = lastWindow ? dicStart + static_cast<size_t>(remaining) : state.dicBufSize;
        SizeT consumed = inSize - inPos;
        ELzmaStatus status;
        const SRes res = LzmaDec_DecodeToDic(&state, dicLimit, input.data() + inPos, &consumed,
                                             lastWindow ? LZMA_FINISH_END : LZMA_FINISH_ANY, &status);
        inPos += consumed;
        const size_t produced = state.dicPos - dicStart;
        // Only the new span from dicStart to dicPos is written, and it is written before res is
        // checked, so output decoded before a corruption still reaches the sink.
        if (produced && !out.WriteBytes(state.dic + dicStart, produced)) return DecodeResult::kWriteFailed;
        written += produced;
        if (res != SZ_OK) return DecodeResult::kCorrupt;
        // An end marker finishes the stream; with a known size, the count written must match it.
        if (status == LZMA_STATUS_FINISHED_WITH_MARK) {
            return unpackedSize == kUnknownSize || written == unpackedSize ? DecodeResult::kOk
                                                                           : DecodeResult::kWrongLength;
        }
        // A known size reached without a marker also counts as success.
        if (written == unpackedSize) return DecodeResult::kOk;
        // Input is exhausted while the decoder still wants more, so the stream is shorter than its
        // stated size. Otherwise the loop reads the next chunk.
        if (status == LZMA_STATUS_NEEDS_MORE_INPUT && inputEnded && inPos == inSize) {
            return DecodeResult::kWrongLength;
        }
    }
}

}  // namespace package
