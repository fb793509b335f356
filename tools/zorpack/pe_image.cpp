#include "tools/zorpack/pe_image.h"

#include <algorithm>
#include <stdexcept>

namespace zorpack {
namespace {

constexpr uint16_t kMachineI386 = 0x14C;
constexpr uint16_t kMagicPe32 = 0x10B;
constexpr size_t kDosLfanew = 0x3C;
constexpr size_t kCoffHeaderSize = 20;
constexpr size_t kOptionalFixedSize = 96;
constexpr size_t kMaxDirectories = 16;
constexpr size_t kCoffPointerToSymbolTable = 8;
constexpr size_t kCoffSizeOfOptionalHeader = 16;
constexpr size_t kOptionalSectionAlignment = 32;
constexpr size_t kOptionalFileAlignment = 36;
constexpr size_t kOptionalSizeOfHeaders = 60;
constexpr size_t kOptionalNumberOfRvaAndSizes = 92;
constexpr size_t kCoffCharacteristics = 18;
constexpr size_t kOptionalSubsystem = 68;
constexpr uint16_t kFileExecutableImage = 0x0002;
constexpr uint16_t kFileDll = 0x2000;
constexpr uint16_t kSubsystemWindowsGui = 2;

const char kNotPe32[] = "not a 32-bit PE executable";
const char kTruncated[] = "PE header is truncated";
const char kDamaged[] = "PE header is damaged";

bool IsPowerOfTwo(uint32_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

// Returns the offset of the COFF header after the "PE\0\0" signature.
size_t FindCoffHeader(const std::vector<uint8_t>& image, const CByteReader& file) {
    if (image.size() < 2 || image[0] != 'M' || image[1] != 'Z') throw std::runtime_error(kNotPe32);
    const uint32_t peOffset = file.U32(kDosLfanew);
    const uint8_t* signature = file.At(peOffset, 4);
    if (signature[0] != 'P' || signature[1] != 'E' || signature[2] != 0 || signature[3] != 0) {
        throw std::runtime_error(kNotPe32);
    }
    return peOffset + size_t{4};
}

void ReadOptionalHeader(const CByteReader& file, uint16_t optionalSize, PeHeaders& headers) {
    const size_t at = headers.optionalOffset;
    if (file.U16(at) != kMagicPe32) throw std::runtime_error(kNotPe32);
    file.Require(at, optionalSize);
    if (optionalSize < kOptionalFixedSize) throw std::runtime_error(kDamaged);
    headers.sectionAlignment = file.U32(at + kOptionalSectionAlignment);
    headers.fileAlignment = file.U32(at + kOptionalFileAlignment);
    headers.sizeOfHeaders = file.U32(at + kOptionalSizeOfHeaders);
    headers.sizeOfInitializedData = file.U32(at + kOptionalSizeOfInitializedData);
    headers.subsystem = file.U16(at + kOptionalSubsystem);
    if (!IsPowerOfTwo(headers.sectionAlignment) || !IsPowerOfTwo(headers.fileAlignment)) {
        throw std::runtime_error(kDamaged);
    }
    file.Require(0, headers.sizeOfHeaders);

    const size_t count = std::min<size_t>(file.U32(at + kOptionalNumberOfRvaAndSizes), kMaxDirectories);
    if (kOptionalFixedSize + 8 * count > optionalSize) throw std::runtime_error(kDamaged);
    for (size_t index = 0; index < count; ++index) {
        const size_t entry = headers.DirectoryOffset(index);
        headers.directories.push_back({file.U32(entry), file.U32(entry + 4)});
    }
}

void ReadSectionTable(const CByteReader& file, uint16_t count, PeHeaders& headers) {
    file.Require(headers.sectionTableOffset, uint64_t{count} * kSectionHeaderSize);
    for (size_t index = 0; index < count; ++index) {
        PeSection section;
        section.headerOffset = headers.sectionTableOffset + index * kSectionHeaderSize;
        section.virtualSize = file.U32(section.headerOffset + kSectionVirtualSize);
        section.virtualAddress = file.U32(section.headerOffset + kSectionVirtualAddress);
        section.sizeOfRawData = file.U32(section.headerOffset + kSectionSizeOfRawData);
        section.pointerToRawData = file.U32(section.headerOffset + kSectionPointerToRawData);
        if (section.RawEnd() > file.Size()) throw std::runtime_error("section data runs past the end of the file");
        headers.sections.push_back(section);
    }
}

}  // namespace

const uint8_t* CByteReader::At(uint64_t offset, uint64_t count) const {
    if (offset > m_size || count > m_size - offset) Fail();
    return m_data + offset;
}

uint16_t CByteReader::U16(uint64_t offset) const {
    const uint8_t* at = At(offset, 2);
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

uint32_t CByteReader::U32(uint64_t offset) const {
    const uint8_t* at = At(offset, 4);
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

void CByteReader::Fail() const {
    throw std::runtime_error(m_failure);
}

void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes.at(offset) = static_cast<uint8_t>(value);
    bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    PutU16(bytes, offset, static_cast<uint16_t>(value));
    PutU16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

uint64_t AlignUp(uint64_t value, uint64_t alignment) {
    return (value + alignment - 1) & ~(alignment - 1);
}

uint64_t PeSection::VirtualEnd() const {
    return uint64_t{virtualAddress} + (virtualSize != 0 ? virtualSize : sizeOfRawData);
}

// A section without raw data has no place in the file, whatever its pointer says.
uint64_t PeSection::RawEnd() const {
    return sizeOfRawData == 0 ? 0 : uint64_t{pointerToRawData} + sizeOfRawData;
}

bool PeSection::Contains(uint32_t rva) const {
    return rva >= virtualAddress && rva < VirtualEnd();
}

PeDirectory PeHeaders::Directory(size_t index) const {
    return index < directories.size() ? directories[index] : PeDirectory{};
}

size_t PeHeaders::DirectoryOffset(size_t index) const {
    return optionalOffset + kOptionalFixedSize + 8 * index;
}

const PeSection* PeHeaders::SectionAt(uint32_t rva) const {
    for (const PeSection& section : sections) {
        if (section.Contains(rva)) return &section;
    }
    return nullptr;
}

bool PeHeaders::IsGuiProgram() const {
    return (characteristics & kFileExecutableImage) && !(characteristics & kFileDll) &&
           subsystem == kSubsystemWindowsGui;
}

uint64_t PeHeaders::RawEnd() const {
    uint64_t end = sizeOfHeaders;
    for (const PeSection& section : sections) end = std::max(end, section.RawEnd());
    return end;
}

uint64_t PeHeaders::VirtualEnd() const {
    uint64_t end = AlignUp(sizeOfHeaders, sectionAlignment);
    for (const PeSection& section : sections) end = std::max(end, section.VirtualEnd());
    return end;
}

PeHeaders ParsePeHeaders(const std::vector<uint8_t>& image) {
    const CByteReader file(image.data(), image.size(), kTruncated);
    PeHeaders headers;
    headers.coffOffset = FindCoffHeader(image, file);
    if (file.U16(headers.coffOffset) != kMachineI386) throw std::runtime_error(kNotPe32);
    const uint16_t sectionCount = file.U16(headers.coffOffset + kCoffNumberOfSections);
    headers.symbolTable = file.U32(headers.coffOffset + kCoffPointerToSymbolTable);
    const uint16_t optionalSize = file.U16(headers.coffOffset + kCoffSizeOfOptionalHeader);
    headers.characteristics = file.U16(headers.coffOffset + kCoffCharacteristics);

    headers.optionalOffset = headers.coffOffset + kCoffHeaderSize;
    ReadOptionalHeader(file, optionalSize, headers);
    headers.sectionTableOffset = headers.optionalOffset + optionalSize;
    ReadSectionTable(file, sectionCount, headers);
    return headers;
}

uint32_t PeChecksum(const std::vector<uint8_t>& image, size_t checksumOffset) {
    const auto byteAt = [&](size_t offset) -> uint32_t {
        const bool inField = offset >= checksumOffset && offset < checksumOffset + 4;
        return inField || offset >= image.size() ? 0 : image[offset];
    };
    uint32_t sum = 0;
    for (size_t offset = 0; offset < image.size(); offset += 2) {
        sum += byteAt(offset) | byteAt(offset + 1) << 8;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum + static_cast<uint32_t>(image.size());
}

}  // namespace zorpack
