// CSelfExtractor: reads the package out of a module's "FILES" resources and
// decompresses entries straight into files. One instance lives for the whole
// run. Failures come back as the result codes of package_format.h.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "package/package_format.h"

struct PackageEntry {
    std::wstring name;  // relative path, "\" separators
    uint64_t unpackedSize = 0;
    uint32_t packedSize = 0;
    uint32_t resourceNumber = 0;
};

// |code| is package::kBeforeEntry or package::kAfterEntry; the result is ignored.
using ExtractProgressCallback = int (*)(uint32_t code, const PackageEntry& entry, void* userData);

class CSelfExtractor {
public:
    // The package of the running program.
    CSelfExtractor();
    // The package of another module, e.g. a setup program loaded as data.
    CSelfExtractor(HMODULE module, const std::wstring& programPath);
    virtual ~CSelfExtractor() = default;

    uint32_t LoadToc();
    uint32_t ExtractAll(const std::wstring& folder, ExtractProgressCallback callback, void* userData);
    uint32_t ExtractEntry(uint32_t index, const std::wstring& folder);
    // An entry's bytes without writing a file (the setup script, read before
    // anything is installed). Needs the table loaded; entries larger than
    // |limit| bytes fail.
    uint32_t ExtractEntryToMemory(uint32_t index, uint64_t limit, std::string& bytes);

    uint32_t EntryCount() const { return m_entryCount; }
    PackageEntry Entry(uint32_t index) const { return m_entries[index]; }

private:
    uint32_t ExtractRow(uint32_t index, const std::wstring& folder);

    HMODULE m_module;
    std::wstring m_programPath;
    PackageEntry m_entries[package::kMaxEntries];
    uint32_t m_entryCount = 0;
    ExtractProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
};
