// The checks a package passes at start, before anything is written: the
// setup script comes first, and every entry's stream looks like the stream
// the table describes. Portable: the reader hands over the resource bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace package {

// Entry 0 carries the setup script; its name is compared as the file
// system compares it.
bool IsSetupScriptEntry(const std::wstring& name);

// An LZMA-alone stream of exactly |packedSize| bytes whose header the
// decoder accepts (properties, a dictionary of at most 1 GiB), whose
// unpacked size is the table's, and whose coded data starts as every LZMA
// coder starts (a zero byte). Decoding may still fail later on damage inside.
bool IsPlausibleEntryStream(const uint8_t* stream, size_t size, uint64_t unpackedSize, uint32_t packedSize);

}  // namespace package
