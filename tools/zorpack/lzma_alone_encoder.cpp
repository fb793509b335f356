/*
 * Wraps the LZMA SDK encoder to turn a file or an in-memory string into an LZMA-alone stream held
 * in memory. CompressStream writes the 13-byte header itself, then runs the encoder through three
 * small adapters. One reads the istream and counts bytes, one appends output to the vector, and
 * one forwards progress to the caller. Failures are sorted out only after the encoder is
 * destroyed, so no error path keeps it alive.
 */
#include "tools/zorpack/lzma_alone_encoder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "LzmaEnc.h"
#include "package/package_format.h"

namespace zorpack {
namespace {

void* Allocate(ISzAllocPtr, size_t size) { return std::malloc(size); }
void Release(ISzAllocPtr, void* address) { std::free(address); }
// Plain malloc and free, handed to the SDK for both the encoder object and its large allocations.
const ISzAlloc kAllocator = {Allocate, Release};

// The SDK hands back the vtable pointer: each adapter keeps it first.
struct FileInput {
    ISeqInStream vt;
    std::istream* file;
    uint64_t consumed;
    bool failed;
};
struct VectorOutput {
    ISeqOutStream vt;
    std::vector<uint8_t>* bytes;
};
struct ProgressOutput {
    ICompressProgress vt;
    const std::function<void(uint64_t)>* report;
};

SRes ReadFile(ISeqInStreamPtr p, void* buffer, size_t* size) {
    // Casting the interface pointer back to the adapter works because vt is its first member.
    auto* self = reinterpret_cast<FileInput*>(const_cast<ISeqInStream*>(p));
    self->file->read(static_cast<char*>(buffer), static_cast<std::streamsize>(*size));
    *size = static_cast<size_t>(self->file->gcount());
    self->consumed += *size;
    if (self->file->bad()) {
        self->failed = true;
        return SZ_ERROR_READ;
    }
    return SZ_OK;
}

size_t Append(ISeqOutStreamPtr p, const void* buffer, size_t size) {
    auto* self = reinterpret_cast<VectorOutput*>(const_cast<ISeqOutStream*>(p));
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    self->bytes->insert(self->bytes->end(), bytes, bytes + size);
    // Returning the full size tells the encoder every byte was taken.
    return size;
}

SRes Report(ICompressProgressPtr p, UInt64 inSize, UInt64) {
    auto* self = reinterpret_cast<ProgressOutput*>(const_cast<ICompressProgress*>(p));
    // The all-ones value, which the SDK uses for an unknown size, is not passed on.
    if (inSize != ~UInt64(0)) (*self->report)(inSize);
    return SZ_OK;
}

// Maximum effort: the package is written once and unpacked many times.
CLzmaEncProps PackageProperties(uint64_t size) {
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.level = 9;
    props.dictSize = package::kLzmaDictionarySize;
    props.lc = 3;
    props.lp = 0;
    // lc 3, lp 0 and pb 2 give the properties byte (2 * 5 + 0) * 9 + 3 = 93, which is 0x5D.
    props.pb = 2;
    props.algo = 1;
    props.fb = 64;
    props.btMode = 1;
    props.numHashBytes = 4;
    // Files are compressed side by side; one thread each keeps output identical.
    props.numThreads = 1;
    // reduceSize lets the encoder shrink its dictionary for inputs smaller than the window.
    props.reduceSize = size;
    return props;
}

void AppendHeader(std::vector<uint8_t>& out, uint64_t size) {
    out.push_back(package::kLzmaProperties);
    // The dictionary size and the unpacked size follow in little-endian order. An unpacked size of
    // 1000 gives E8 03 followed by six zero bytes.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(package::kLzmaDictionarySize >> shift));
    for (int shift = 0; shift < 64; shift += 8) out.push_back(uint8_t(size >> shift));
}

std::vector<uint8_t> CompressStream(std::istream& in, uint64_t size, const std::function<void(uint64_t)>& progress) {
    std::vector<uint8_t> out;
    AppendHeader(out, size);
    CLzmaEncHandle encoder = LzmaEnc_Create(&kAllocator);
    if (!encoder) throw std::runtime_error("out of memory");
    const CLzmaEncProps props = PackageProperties(size);
    SRes res = LzmaEnc_SetProps(encoder, &props);
    // The window is fixed by the header, whatever size the file has.
    uint8_t written[package::kLzmaPropsSize];
    SizeT writtenSize = sizeof(written);
    // The encoder's own properties are written only so the check below can compare their first
    // byte with the header.
    if (res == SZ_OK) res = LzmaEnc_WriteProperties(encoder, written, &writtenSize);

    FileInput input = {{ReadFile}, &in, 0, false};
    VectorOutput output = {{Append}, &out};
    ProgressOutput report = {{Report}, &progress};
    if (res == SZ_OK) res = LzmaEnc_Encode(encoder, &output.vt, &input.vt, &report.vt, &kAllocator, &kAllocator);
    LzmaEnc_Destroy(encoder, &kAllocator, &kAllocator);

    // A read failure is checked first because it also makes the encoder fail, and its message is
    // the more precise one.
    if (input.failed) throw std::runtime_error("cannot be read");
    if (res == SZ_ERROR_MEM) throw std::runtime_error("out of memory while compressing");
    if (res != SZ_OK) throw std::runtime_error("compression failed");
    // A file that grew or shrank after its size was taken gives a count that differs from the size
    // in the header.
    if (input.consumed != size) throw std::runtime_error("changed while it was being packed");
    if (written[0] != package::kLzmaProperties) throw std::runtime_error("unexpected LZMA properties");
    return out;
}

}  // namespace

std::vector<uint8_t> CompressFile(const std::filesystem::path& file, uint64_t size,
                                  const std::function<void(uint64_t)>& progress) {
    std::ifstream in(file, std::ios::binary);
    // An unopenable file is refused before any header is built.
    if (!in) throw std::runtime_error("cannot be read");
    return CompressStream(in, size, progress);
}

std::vector<uint8_t> CompressBytes(const std::string& bytes, const std::function<void(uint64_t)>& progress) {
    // The string is read through a stream so both entry points share CompressStream.
    std::istringstream in(bytes, std::ios::binary);
    return CompressStream(in, bytes.size(), progress);
}

}  // namespace zorpack
