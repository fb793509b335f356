/*
 * Builds, writes and reads the installation record. Each package entry is hashed from the file as
 * it now lies in the installation folder. The record is encoded and written over any earlier one,
 * and reading loads the file whole and hands its text to the decoder. RecordPath gives the writer
 * and the reader the same file.
 */
#include "setup/win/manifest_file.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "setup/sha256.h"
#include "setup/win/paths.h"

namespace {

// Files are hashed in 1 MiB reads, so a large file never needs a buffer of its own size.
constexpr DWORD kChunk = 1 << 20;
// A record above 16 MiB is not read; empty text goes to the decoder instead.
constexpr DWORD kLargestRecord = 16u << 20;

std::wstring RecordPath(const std::wstring& installFolder) {
    std::wstring path = installFolder;
    AppendPath(path, kManifestName);
    return path;
}

// False when the file cannot be read to its end.
bool HashFile(const std::wstring& path, ManifestFile& file) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    Sha256 hash;
    std::vector<char> buffer(kChunk);
    DWORD read = 0;
    bool ok = true;
    // Stops on a failed read, with ok false, or at end of file, where ReadFile succeeds with zero
    // bytes. Each chunk's length is added to the size.
    while ((ok = ReadFile(handle, buffer.data(), kChunk, &read, nullptr) != FALSE) && read > 0) {
        hash.Update(buffer.data(), read);
        file.size += read;
    }
    CloseHandle(handle);
    // The digest is set even after a failed read, but the caller then leaves the entry out.
    file.sha256 = hash.HexDigest();
    return ok;
}

}  // namespace

InstallManifest RecordInstalledFiles(const CSelfExtractor& reader, const std::wstring& installFolder,
                                     const std::wstring& version) {
    InstallManifest manifest;
    manifest.version = version;
    const std::vector<std::wstring>& pending = reader.PendingReplacements();
    for (uint32_t k = 0; k < reader.EntryCount(); ++k) {
        ManifestFile file;
        file.name = reader.Entry(k).name;
        std::wstring path = installFolder;
        AppendPath(path, file.name);
        // A file waiting for the restart is recorded as it will be.
        if (std::find(pending.begin(), pending.end(), path) != pending.end()) path += kPendingSuffix;
        // An entry whose file cannot be opened or read to its end is left out of the record.
        if (HashFile(path, file)) manifest.files.push_back(file);
    }
    return manifest;
}

bool WriteManifest(const std::wstring& installFolder, const InstallManifest& manifest) {
    const std::string text = EncodeManifest(manifest);
    // CREATE_ALWAYS replaces any earlier record, and no sharing keeps others out while it is
    // written.
    HANDLE file = CreateFileW(RecordPath(installFolder).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A short write counts as failure, and so does a failed close at the end.
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size();
    return CloseHandle(file) && ok;
}

std::optional<InstallManifest> ReadManifest(const std::wstring& installFolder) {
    HANDLE file = CreateFileW(RecordPath(installFolder).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER size = {};
    std::string text;
    // A size that cannot be read, or one above the limit, leaves the text empty.
    if (GetFileSizeEx(file, &size) && size.QuadPart <= kLargestRecord) {
        text.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        // A failed or short read also leaves the text empty rather than passing a partial record
        // on.
        if (!ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &read, nullptr) || read != text.size()) {
            text.clear();
        }
    }
    CloseHandle(file);
    return DecodeManifest(text);
}
