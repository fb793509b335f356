/*
 * Extracts a package stored as FILES resources in a module into a folder. LoadToc reads the TOC
 * resource and decodes it. It takes names from the UTF-8 name table when that table is whole, and
 * from the table of contents otherwise, and fills the entry list that every other call indexes.
 * ExtractAll and ExtractEntry reload that list and hand each row to ExtractRow. ExtractRow copies
 * the row's compressed resource into memory and decodes it into a file through the source and sink
 * adapters; on failure it may retry by scheduling a replacement at restart. The first failure is
 * kept in m_lastFailure.
 */
#include "package/win/self_extractor.h"

#include <vector>

#include "package/entry_name.h"
#include "package/entry_stream_check.h"
#include "package/lzma_alone_decoder.h"
#include "package/name_table.h"
#include "package/toc.h"
#include "package/win/mem_stream.h"
#include "package/win/out_file_stream.h"
#include "package/win/code_page_text.h"
#include "package/win/folder_tree.h"

namespace {

std::wstring WithTrailingBackslash(std::wstring folder) {
    // For example, C:\Apps becomes C:\Apps\, so entry names can be appended directly.
    if (folder.empty() || folder.back() != L'\\') folder += L'\\';
    return folder;
}

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length of MAX_PATH or more means the path was cut off, and an empty path is returned
    // instead.
    return std::wstring(path, length < MAX_PATH ? length : 0);
}

using package::ExtractProblem;

// Each step runs only if the one before it succeeded. A missing resource yields null data and size
// 0.
bool FindFilesResource(HMODULE module, const wchar_t* name, const uint8_t*& data, DWORD& size) {
    HRSRC info = FindResourceW(module, name, L"FILES");
    HGLOBAL handle = info ? LoadResource(module, info) : nullptr;
    data = handle ? static_cast<const uint8_t*>(LockResource(handle)) : nullptr;
    size = data ? SizeofResource(module, info) : 0;
    return data != nullptr;
}

const wchar_t* EntryResourceName(const PackageEntry& entry) {
    // Only the low 16 bits become an integer resource ID, the range that kMaxResourceNumber
    // allows.
    return MAKEINTRESOURCEW(static_cast<WORD>(entry.resourceNumber & 0xFFFF));
}

// Copies a "FILES" resource into a memory stream positioned at its start.
bool LoadResourceStream(HMODULE module, const wchar_t* name, CMemStream& stream) {
    const uint8_t* data = nullptr;
    DWORD size = 0;
    if (!FindFilesResource(module, name, data, size)) return false;
    uint32_t written = 0;
    stream.Write(data, size, &written);
    // Rewinds so that the decoder reads from the first byte.
    stream.Seek(0, STREAM_SEEK_SET, nullptr);
    return written == size;
}

// A whole "FILES" resource as bytes; false when it is missing or short.
bool LoadResourceBytes(HMODULE module, const wchar_t* name, std::vector<uint8_t>& bytes) {
    CMemStream stream;
    if (!LoadResourceStream(module, name, stream)) return false;
    uint64_t size = 0;
    stream.GetSize(&size);
    bytes.assign(static_cast<size_t>(size), 0);
    uint32_t read = 0;
    stream.Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read);
    // Keeps only the bytes the read returned.
    bytes.resize(read);
    return true;
}

// The name table's UTF-8 names, which read the same under every code page;
// none when the package has no whole table of |count| valid names (a package
// from an older packer), and the table of contents' names apply.
std::vector<std::wstring> NameTableNames(HMODULE module, size_t count) {
    std::vector<uint8_t> bytes;
    std::vector<std::string> utf8Names;
    if (!LoadResourceBytes(module, L"NAMES", bytes) ||
        !package::DecodeNameTable(bytes.data(), bytes.size(), utf8Names) || utf8Names.size() != count) {
        return {};
    }
    std::vector<std::wstring> names(count);
    for (size_t k = 0; k < count; ++k) {
        // One name that is not valid UTF-8 drops the whole table, so names never mix the two
        // sources.
        if (!Widen(utf8Names[k], CP_UTF8, MB_ERR_INVALID_CHARS, names[k])) return {};
    }
    return names;
}

class StreamSource : public package::IByteSource {
public:
    explicit StreamSource(ISequentialInStream& stream) : m_stream(stream) {}
    size_t ReadBytes(void* buffer, size_t size) override {
        uint32_t processed = 0;
        // A short count tells the decoder that the stream has ended.
        m_stream.Read(buffer, static_cast<uint32_t>(size), &processed);
        return processed;
    }

private:
    ISequentialInStream& m_stream;
};

// The file stream takes at most 4 MiB per call; the decoder hands over more.
class StreamSink : public package::IByteSink {
public:
    explicit StreamSink(ISequentialOutStream& stream) : m_stream(stream) {}
    bool WriteBytes(const void* buffer, size_t size) override {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        while (size) {
            uint32_t processed = 0;
            // A write that makes no progress counts as a failure, so the loop cannot spin. For
            // example, 10 MiB goes out as 4, 4 and 2 MiB.
            if (FAILED(m_stream.Write(bytes, static_cast<uint32_t>(size), &processed)) || processed == 0) {
                // Keeps the system error behind the failed write for ProblemOfDecoding.
                m_error = GetLastError();
                return false;
            }
            bytes += processed;
            size -= processed;
        }
        return true;
    }
    DWORD Error() const { return m_error; }

private:
    ISequentialOutStream& m_stream;
    DWORD m_error = ERROR_SUCCESS;
};

// Bounded: a stream header may claim more than the table said.
class StringSink : public package::IByteSink {
public:
    StringSink(std::string& bytes, uint64_t limit) : m_bytes(bytes), m_limit(limit) {}
    bool WriteBytes(const void* buffer, size_t size) override {
        // For example, with a limit of 100 and 90 bytes held, a 20-byte chunk is refused.
        if (m_bytes.size() + size > m_limit) return false;
        m_bytes.append(static_cast<const char*>(buffer), size);
        return true;
    }

private:
    std::string& m_bytes;
    uint64_t m_limit;
};

// What the file system's refusal means to the user.
ExtractProblem ProblemOfError(DWORD error) {
    // Disk-full codes and name or path refusals get their own problems. Every other code, sharing
    // violations and denied access among them, becomes kWriteFailed.
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ExtractProblem::kDiskFull;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_DIRECTORY:
        case ERROR_PATH_NOT_FOUND:
            return ExtractProblem::kNameRefused;
        default:
            return ExtractProblem::kWriteFailed;
    }
}

ExtractProblem ProblemOfDecoding(package::DecodeResult result, DWORD writeError) {
    switch (result) {
        case package::DecodeResult::kOk:
            return ExtractProblem::kNone;
        case package::DecodeResult::kWriteFailed:
            return ProblemOfError(writeError);
        case package::DecodeResult::kOutOfMemory:
            // Running out of memory is shown to the user as a write failure.
            return ExtractProblem::kWriteFailed;
        default:
            // kBadHeader, kCorrupt and kWrongLength all mean damaged data.
            return ExtractProblem::kDamaged;
    }
}

// Another program holds the file open (a running program's own file).
bool IsInUse(const std::wstring& path) {
    // A request for exclusive write access is refused with a sharing violation when another handle
    // holds the file. If it succeeds, the file is not in use, and the test handle is closed at
    // once.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// A stream that does not decode to exactly its header's length is a failure,
// and what was written of it is removed: a garbled file must not look installed.
ExtractProblem DecompressToFile(ISequentialInStream& in, const std::wstring& target) {
    // CREATE_ALWAYS truncates any earlier file at the target. FILE_SHARE_READ lets others read the
    // file while it is being written.
    HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ProblemOfError(GetLastError());
    // From here on the stream owns the handle and closes it on every path.
    COutFileStream out(file);
    StreamSource source(in);
    StreamSink sink(out);
    ExtractProblem problem = ProblemOfDecoding(package::DecodeLzmaAlone(source, sink), sink.Error());
    // Data the system held back may fail only now, a full disk among them.
    if (!out.Close() && problem == ExtractProblem::kNone) problem = ProblemOfError(GetLastError());
    // The partial file is deleted for every problem, a Close failure after a good decode included.
    if (problem != ExtractProblem::kNone) DeleteFileW(target.c_str());
    return problem;
}

}  // namespace

// Defaults to the running program's own module and path.
CSelfExtractor::CSelfExtractor() : CSelfExtractor(GetModuleHandleW(nullptr), ModulePath(nullptr)) {}

CSelfExtractor::CSelfExtractor(HMODULE module, const std::wstring& programPath)
    : m_module(module), m_programPath(programPath) {}

uint32_t CSelfExtractor::LoadToc() {
    // Resetting first means that any failure below leaves no entries.
    for (PackageEntry& entry : m_entries) entry = PackageEntry();
    m_entryCount = 0;

    std::vector<uint8_t> bytes;
    // A missing TOC resource counts as damage, not as an empty package.
    if (!LoadResourceBytes(m_module, L"TOC", bytes)) return package::kPackageDamaged;

    std::vector<package::TocEntry> rows;
    const package::Result result = package::DecodeToc(bytes.data(), bytes.size(), rows);
    if (result != package::kSuccess) return result;

    const std::vector<std::wstring> tableNames = NameTableNames(m_module, rows.size());
    // Entries are built aside and copied only when every name has passed, so a rejected name
    // leaves the count at zero.
    std::vector<PackageEntry> entries(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        entries[k].name = tableNames.empty() ? FromThreadCodePage(rows[k].name) : tableNames[k];
        // Nothing may ever be written outside the destination folder.
        if (!package::IsSafeEntryName(entries[k].name)) return package::kPackageDamaged;
        entries[k].unpackedSize = rows[k].unpackedSize;
        entries[k].packedSize = rows[k].packedSize;
        entries[k].resourceNumber = rows[k].resourceNumber;
    }
    for (size_t k = 0; k < entries.size(); ++k) m_entries[k] = entries[k];
    m_entryCount = static_cast<uint32_t>(entries.size());
    return package::kSuccess;
}

uint32_t CSelfExtractor::VerifyPackage() {
    const uint32_t loaded = LoadToc();
    if (loaded != package::kSuccess) return loaded;
    // The setup script must be entry 0, the entry that ExtractAll writes last.
    if (!package::IsSetupScriptEntry(m_entries[0].name)) return package::kPackageDamaged;
    for (uint32_t k = 0; k < m_entryCount; ++k) {
        const PackageEntry& entry = m_entries[k];
        const uint8_t* data = nullptr;
        DWORD size = 0;
        // Checks that each entry's resource exists and looks like a stream of its recorded sizes,
        // without decoding it.
        if (!FindFilesResource(m_module, EntryResourceName(entry), data, size) ||
            !package::IsPlausibleEntryStream(data, size, entry.unpackedSize, entry.packedSize)) {
            return package::kPackageDamaged;
        }
    }
    return package::kSuccess;
}

uint32_t CSelfExtractor::ExtractAll(const std::wstring& folder, ExtractProgressCallback callback, void* userData) {
    const std::wstring destination = WithTrailingBackslash(folder);
    // Clears the previous call's failure and pending replacements before the table is reloaded.
    m_lastFailure = ExtractFailure();
    m_pendingReplacements.clear();
    const uint32_t loaded = LoadToc();
    if (loaded != package::kSuccess) {
        NoteFailure(ExtractProblem::kDamaged, std::wstring());
        return loaded;
    }
    m_callback = callback;
    m_userData = userData;
    // Counts failed rows but keeps going, so one bad entry does not stop the rest. kAfterEntry
    // fires only for rows that succeeded.
    uint32_t failures = 0;
    // Last entry first: the setup script, entry 0, lands last.
    for (uint32_t k = m_entryCount; k-- > 0;) {
        if (m_callback) m_callback(package::kBeforeEntry, m_entries[k], m_userData);
        if (ExtractRow(k, destination) == package::kSuccess) {
            if (m_callback) m_callback(package::kAfterEntry, m_entries[k], m_userData);
        } else {
            ++failures;
        }
    }
    return failures ? package::kExtractFailed : package::kSuccess;
}

uint32_t CSelfExtractor::ExtractEntry(uint32_t index, const std::wstring& folder) {
    const std::wstring destination = WithTrailingBackslash(folder);
    m_lastFailure = ExtractFailure();
    const uint32_t loaded = LoadToc();
    if (loaded != package::kSuccess) {
        NoteFailure(ExtractProblem::kDamaged, std::wstring());
        return loaded;
    }
    // An index past the table fails without recording a failure.
    if (index >= m_entryCount) return package::kExtractFailed;
    // The program file must open for reading, or the call fails with kProgramUnreadable. Its
    // handle is held only while the row is extracted.
    HANDLE program = CreateFileW(m_programPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (program == INVALID_HANDLE_VALUE) {
        NoteFailure(ExtractProblem::kDamaged, std::wstring());
        return package::kProgramUnreadable;
    }
    // The row's own result, so that a caller never opens a file that was not written.
    const uint32_t result = ExtractRow(index, destination);
    CloseHandle(program);
    return result;
}

uint32_t CSelfExtractor::ExtractEntryToMemory(uint32_t index, uint64_t limit, std::string& bytes) {
    bytes.clear();
    // Uses the entries from an earlier LoadToc, which this call does not repeat. An entry whose
    // recorded size exceeds the limit is refused before any decoding.
    if (index >= m_entryCount || m_entries[index].unpackedSize > limit) return package::kExtractFailed;
    CMemStream stream;
    const WORD id = static_cast<WORD>(m_entries[index].resourceNumber & 0xFFFF);
    if (!LoadResourceStream(m_module, MAKEINTRESOURCEW(id), stream)) return package::kEntryResourceMissing;
    StreamSource source(stream);
    StringSink sink(bytes, limit);
    if (package::DecodeLzmaAlone(source, sink) == package::DecodeResult::kOk) return package::kSuccess;
    // Partial output from a failed decode is dropped.
    bytes.clear();
    return package::kExtractFailed;
}

uint32_t CSelfExtractor::ExtractRow(uint32_t index, const std::wstring& folder) {
    const PackageEntry& entry = m_entries[index];
    const std::wstring target = folder + entry.name;
    const size_t lastSeparator = target.rfind(L'\\');
    // The result is ignored. A folder that could not be made shows up when the file cannot be
    // created, and ProblemOfError maps a missing path to kNameRefused.
    if (lastSeparator != std::wstring::npos) CreateFolderTree(target.substr(0, lastSeparator));

    CMemStream stream;
    if (!LoadResourceStream(m_module, EntryResourceName(entry), stream)) {
        NoteFailure(ExtractProblem::kDamaged, target);
        return package::kEntryResourceMissing;
    }
    const ExtractProblem problem = DecompressToFile(stream, target);
    if (problem == ExtractProblem::kNone) return package::kSuccess;
    // The replacement is scheduled only when the option is set and another program holds the
    // target. Scheduling it counts as a successful extraction.
    if (m_replaceInUseAtRestart && IsInUse(target) && ReplaceAtRestart(stream, target)) return package::kSuccess;
    NoteFailure(problem, target);
    return package::kExtractFailed;
}

bool CSelfExtractor::ReplaceAtRestart(CMemStream& stream, const std::wstring& target) {
    const std::wstring beside = target + kPendingSuffix;
    // The first decode consumed the stream, so it is rewound for the second one.
    stream.Seek(0, STREAM_SEEK_SET, nullptr);
    if (DecompressToFile(stream, beside) != ExtractProblem::kNone) return false;
    // The decoded copy beside the target is moved over it at the next restart. If that cannot be
    // scheduled, the copy is removed.
    if (!MoveFileExW(beside.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT)) {
        DeleteFileW(beside.c_str());
        return false;
    }
    // Recorded so that the caller can tell which files are waiting for a restart.
    m_pendingReplacements.push_back(target);
    return true;
}

// The first failure is the one the user hears of; later ones often follow from it.
void CSelfExtractor::NoteFailure(ExtractProblem problem, const std::wstring& target) {
    if (m_lastFailure.problem != ExtractProblem::kNone) return;
    m_lastFailure.problem = problem;
    m_lastFailure.target = target;
}
