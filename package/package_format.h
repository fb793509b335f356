// The bytes of a package, shared by the reader in the program and the packer.
// A package is a set of "FILES" resources: one LZMA-alone stream per file and
// a table of contents "TOC" that is anchored at its end (read backwards).
#pragma once

#include <cstddef>
#include <cstdint>

namespace package {

constexpr char kResourceType[] = "FILES";
constexpr char kTocName[] = "TOC";
constexpr uint16_t kResourceLanguage = 0x0400;

constexpr char kMagic[] = "!TARN_SFX!";
constexpr char kVersion[] = "1.10";
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
constexpr size_t kVersionSize = sizeof(kVersion) - 1;
constexpr size_t kTrailerSize = 4 + kVersionSize + kMagicSize;
// Resource number, unpacked size, packed size before the name; its length after.
constexpr size_t kEntryFixedSize = 16;

constexpr uint32_t kMaxEntries = 256;
constexpr uint32_t kMaxNameBytes = 1000;
constexpr uint32_t kMaxResourceNumber = 0xFFFF;

// LZMA "alone" stream header: properties, dictionary size, unpacked size.
constexpr uint8_t kLzmaProperties = 0x5D;  // lc 3, lp 0, pb 2
constexpr uint32_t kLzmaDictionarySize = 1u << 24;
constexpr size_t kLzmaPropsSize = 5;
constexpr size_t kLzmaHeaderSize = kLzmaPropsSize + 8;

static_assert(kMagicSize == 10, "the magic is ten bytes without terminator");
static_assert(kTrailerSize == 18, "count, version and magic");

// Package names of the two entries that are looked for by name.
constexpr char kSetupScriptName[] = "setup.xml";
constexpr char kLicenceName[] = "readme.txt";

// Result codes of the package reader.
enum Result : uint32_t {
    kPackageDamaged = 1001,
    kSuccess = 1002,
    kPackageEmpty = 1004,
    kExtractFailed = 1005,
    kProgramUnreadable = 1006,
    kEntryResourceMissing = 1007,
};

// Why an entry could not be extracted: what the installer tells the user.
enum class ExtractProblem {
    kNone,
    kDamaged,      // missing resource, a stream that does not decode to its size
    kDiskFull,
    kNameRefused,  // the file system will not take the entry's name there
    kWriteFailed,  // the file cannot be created or written (in use, no rights)
};

// Progress codes passed to the extraction callback.
enum Progress : uint32_t {
    kBeforeEntry = 1000,
    kAfterEntry = 1001,
};

}  // namespace package
