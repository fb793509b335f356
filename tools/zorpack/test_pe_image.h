// Small PE32 images built in memory for the packer's tests: no file from
// outside the repository is needed to exercise the resource writer or the
// packer. Section k sits at RVA 0x1000 * (k + 1).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zorpack {
namespace test {

// The fixture image: DOS header with e_lfanew 0x40, "PE\0\0", the 20-byte
// COFF header and a 224-byte PE32 optional header with 16 directories.
inline constexpr size_t kCoff = 0x44;
inline constexpr size_t kOptional = 0x58;
inline constexpr size_t kSectionTable = kOptional + 224;
inline constexpr size_t kSizeOfInitializedData = kOptional + 8;
inline constexpr size_t kSizeOfImage = kOptional + 56;
inline constexpr size_t kCheckSum = kOptional + 64;
inline constexpr size_t kImportDirectory = kOptional + 96 + 8;
inline constexpr size_t kResourceDirectoryEntry = kOptional + 96 + 16;
inline constexpr size_t kCertificateDirectoryEntry = kOptional + 96 + 32;
inline constexpr size_t kBaseRelocationDirectoryEntry = kOptional + 96 + 40;
inline constexpr size_t kHeadersSize = 0x400;
inline constexpr uint32_t kFileAlignment = 0x200;
inline constexpr uint32_t kPage = 0x1000;
inline constexpr uint32_t kInitialInitializedData = 0x1000;

inline uint32_t Get16(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8;
}

inline uint32_t Get32(const std::vector<uint8_t>& bytes, size_t at) {
    return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

inline void Set16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes.at(at) = static_cast<uint8_t>(value);
    bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
}

inline void Set32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    Set16(bytes, at, value & 0xFFFF);
    Set16(bytes, at + 2, value >> 16);
}

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline size_t SectionHeader(size_t index) {
    return kSectionTable + 40 * index;
}

struct FixtureSection {
    std::string name;
    std::vector<uint8_t> content;  // at most one file-alignment block
    size_t directoryEntry = 0;     // offset of the data directory entry to point at the content, if any
};

// Section k sits at RVA 0x1000 * (k + 1) and file offset 0x400 + 0x200 * k.
inline std::vector<uint8_t> BuildImage(const std::vector<FixtureSection>& sections) {
    std::vector<uint8_t> image(kHeadersSize + kFileAlignment * sections.size());
    image[0] = 'M';
    image[1] = 'Z';
    Set32(image, 0x3C, 0x40);
    image[0x40] = 'P';
    image[0x41] = 'E';
    Set16(image, kCoff, 0x14C);
    Set16(image, kCoff + 2, static_cast<uint32_t>(sections.size()));
    Set16(image, kCoff + 16, 224);
    Set16(image, kCoff + 18, 0x0102);
    Set16(image, kOptional, 0x10B);
    Set32(image, kSizeOfInitializedData, kInitialInitializedData);
    Set32(image, kOptional + 28, 0x400000);
    Set32(image, kOptional + 32, kPage);
    Set32(image, kOptional + 36, kFileAlignment);
    Set32(image, kSizeOfImage, kPage * static_cast<uint32_t>(sections.size() + 1));
    Set32(image, kOptional + 60, kHeadersSize);
    Set16(image, kOptional + 68, 2);
    Set32(image, kOptional + 92, 16);
    for (size_t index = 0; index < sections.size(); ++index) {
        const FixtureSection& section = sections[index];
        const uint32_t rva = kPage * static_cast<uint32_t>(index + 1);
        const uint32_t raw = kHeadersSize + kFileAlignment * static_cast<uint32_t>(index);
        const size_t header = SectionHeader(index);
        std::copy(section.name.begin(), section.name.end(), image.begin() + header);
        Set32(image, header + 8, static_cast<uint32_t>(section.content.size()));
        Set32(image, header + 12, rva);
        Set32(image, header + 16, kFileAlignment);
        Set32(image, header + 20, raw);
        Set32(image, header + 36, 0x40000040);
        std::copy(section.content.begin(), section.content.end(), image.begin() + raw);
        if (section.directoryEntry != 0) {
            Set32(image, section.directoryEntry, rva);
            Set32(image, section.directoryEntry + 4, static_cast<uint32_t>(section.content.size()));
        }
    }
    return image;
}

// A program with code and no resources: the smallest stub the packer accepts.
inline std::vector<uint8_t> MinimalImage() {
    return BuildImage({{".text", std::vector<uint8_t>(0x20, 0xC3)}});
}

}  // namespace test
}  // namespace zorpack
