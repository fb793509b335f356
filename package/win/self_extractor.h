// CSelfExtractor: reads the package out of a module's "FILES" resources and
// decompresses entries straight into files. One instance lives for the whole
// run. Failures come back as the result codes of package_format.h.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "package/package_format.h"

constexpr wchar_t kPendingSuffix[] = L".zornew";

class CMemStream;

struct PackageEntry {
    std::wstring name;  // relative path, "\" separators
    uint64_t unpackedSize = 0;
    uint32_t packedSize = 0;
    uint32_t resourceNumber = 0;
};

// The first entry that could not be extracted, and why.
struct ExtractFailure {
    package::ExtractProblem problem = package::ExtractProblem::kNone;
    std::wstring target;  // the file that was to be written; empty when no entry was reached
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
    // The table, then what can be told without writing: entry 0 is the setup
    // script and every entry's resource holds a plausible stream for its row.
    // kSuccess, kPackageEmpty or kPackageDamaged.
    uint32_t VerifyPackage();
    uint32_t ExtractAll(const std::wstring& folder, ExtractProgressCallback callback, void* userData);
    uint32_t ExtractEntry(uint32_t index, const std::wstring& folder);
    // An entry's bytes without writing a file (the setup script, read before
    // anything is installed). Needs the table loaded; entries larger than
    // |limit| bytes fail.
    uint32_t ExtractEntryToMemory(uint32_t index, uint64_t limit, std::string& bytes);

    // Of the last ExtractAll or ExtractEntry.
    const ExtractFailure& LastFailure() const { return m_lastFailure; }

    // An upgrade replaces files a running program may still hold: such a
    // file is written beside it (its name + kPendingSuffix) and moved into
    // place when Windows next starts.
    void ReplaceFilesInUseAtRestart(bool replace) { m_replaceInUseAtRestart = replace; }
    // The targets waiting for that restart, full paths.
    const std::vector<std::wstring>& PendingReplacements() const { return m_pendingReplacements; }

    uint32_t EntryCount() const { return m_entryCount; }
    PackageEntry Entry(uint32_t index) const { return m_entries[index]; }

private:
    uint32_t ExtractRow(uint32_t index, const std::wstring& folder);
    bool ReplaceAtRestart(CMemStream& stream, const std::wstring& target);
    void NoteFailure(package::ExtractProblem problem, const std::wstring& target);

    HMODULE m_module;
    std::wstring m_programPath;
    PackageEntry m_entries[package::kMaxEntries];
    uint32_t m_entryCount = 0;
    ExtractProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
    ExtractFailure m_lastFailure;
    bool m_replaceInUseAtRestart = false;
    std::vector<std::wstring> m_pendingReplacements;
};
