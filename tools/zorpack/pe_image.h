// PE32 header view for zorpack: where the headers, data directories and
// section table of an i386 image sit. The caller owns the bytes; this only
// records offsets and values. Unreadable input throws std::runtime_error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorpack {

constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kResourceDirectory = 2;
constexpr size_t kCertificateDirectory = 4;
constexpr size_t kBaseRelocationDirectory = 5;

// Field offsets the writer patches, relative to their header's start.
constexpr size_t kCoffNumberOfSections = 2;
constexpr size_t kOptionalSizeOfInitializedData = 8;
constexpr size_t kOptionalSizeOfImage = 56;
constexpr size_t kOptionalCheckSum = 64;
constexpr size_t kSectionVirtualSize = 8;
constexpr size_t kSectionVirtualAddress = 12;
constexpr size_t kSectionSizeOfRawData = 16;
constexpr size_t kSectionPointerToRawData = 20;
constexpr size_t kSectionCharacteristics = 36;

// Little-endian reads that throw |failure| rather than leave the buffer.
// Offsets are 64-bit so that sums of stored 32-bit values cannot wrap on i686.
class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t size, const char* failure)
        : m_data(data), m_size(size), m_failure(failure) {}

    const uint8_t* At(uint64_t offset, uint64_t count) const;
    void Require(uint64_t offset, uint64_t count) const { At(offset, count); }
    uint16_t U16(uint64_t offset) const;
    uint32_t U32(uint64_t offset) const;
    size_t Size() const { return m_size; }
    [[noreturn]] void Fail() const;

private:
    const uint8_t* m_data;
    size_t m_size;
    const char* m_failure;
};

// The caller guarantees room: these write into bytes it laid out itself.
void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);

// |alignment| is a power of two, as ParsePeHeaders guarantees for the image's own.
uint64_t AlignUp(uint64_t value, uint64_t alignment);

struct PeSection {
    size_t headerOffset = 0;  // file offset of its 40-byte header
    uint32_t virtualSize = 0;
    uint32_t virtualAddress = 0;
    uint32_t sizeOfRawData = 0;
    uint32_t pointerToRawData = 0;

    // A zero VirtualSize means the raw size, as the loader reads it.
    uint64_t VirtualEnd() const;
    uint64_t RawEnd() const;
    bool Contains(uint32_t rva) const;
};

struct PeDirectory {
    uint32_t rva = 0;
    uint32_t size = 0;
};

struct PeHeaders {
    size_t coffOffset = 0;
    size_t optionalOffset = 0;
    size_t sectionTableOffset = 0;
    uint32_t symbolTable = 0;
    uint32_t sizeOfInitializedData = 0;
    uint32_t sectionAlignment = 0;
    uint32_t fileAlignment = 0;
    uint32_t sizeOfHeaders = 0;
    uint16_t characteristics = 0;  // of the file: executable, DLL...
    uint16_t subsystem = 0;
    std::vector<PeDirectory> directories;
    std::vector<PeSection> sections;

    // An executable (not a DLL) for the Windows GUI subsystem.
    bool IsGuiProgram() const;
    // A directory the optional header does not list reads as empty.
    PeDirectory Directory(size_t index) const;
    size_t DirectoryOffset(size_t index) const;
    const PeSection* SectionAt(uint32_t rva) const;
    uint64_t RawEnd() const;
    uint64_t VirtualEnd() const;
};

// Checks signatures, machine and optional header magic, and that every
// header and every section's raw data lies inside |image|.
PeHeaders ParsePeHeaders(const std::vector<uint8_t>& image);

// The loader's image checksum: a folded 16-bit sum of the file with the four
// checksum bytes at |checksumOffset| counted as zero, plus the file length.
uint32_t PeChecksum(const std::vector<uint8_t>& image, size_t checksumOffset);

}  // namespace zorpack
