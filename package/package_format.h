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

// The name table, "FILES"/"NAMES": the entry names again, in UTF-8 and in
// entry order, so that a name reads the same under every system code page.
// Optional and additive: the table of contents stays complete without it.
//   "NAM1" | count n (4 bytes) | n times: name length L (4 bytes), L bytes
constexpr char kNameTableName[] = "NAMES";
constexpr char kNameTableMagic[] = "NAM1";
constexpr size_t kNameTableMagicSize = sizeof(kNameTableMagic) - 1;
constexpr size_t kNameTableHeaderSize = kNameTableMagicSize + 4;

constexpr uint32_t kMaxEntries = 256;
constexpr uint32_t kMaxNameBytes = 1000;
// A code page character takes at most two bytes, its UTF-8 form at most three.
constexpr uint32_t kMaxUtf8NameBytes = kMaxNameBytes * 3 / 2;
constexpr uint32_t kMaxResourceNumber = 0xFFFF;

// LZMA "alone" stream header: properties, dictionary size, unpacked size.
constexpr uint8_t kLzmaProperties = 0x5D;  // lc 3, lp 0, pb 2
constexpr uint32_t kLzmaDictionarySize = 1u << 24;
constexpr size_t kLzmaPropsSize = 5;
constexpr size_t kLzmaHeaderSize = kLzmaPropsSize + 8;

static_assert(kMagicSize == 10, "the magic is ten bytes without terminator");
static_assert(kTrailerSize == 18, "count, version and magic");
static_assert(kNameTableHeaderSize == 8, "magic and count");

// Package names of the two entries that are looked for by name.
constexpr char kSetupScriptName[] = "setup.xml";
constexpr char kLicenceName[] = "readme.txt";
// The program itself, without a package: the packer adds it unless the script lists one.
constexpr char kUninstallerName[] = "zoruninstall.exe";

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
