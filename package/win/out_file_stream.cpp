/*
 * Implements COutFileStream over a Win32 file handle. Each write is capped, seeks and resizing act
 * on the file pointer, and Close releases the handle once.
 */
#include "package/win/out_file_stream.h"

#include <algorithm>

namespace {

// 4 MiB. A larger request writes only this much, and callers loop on processedSize.
constexpr uint32_t kMaxWrite = 4u << 20;

HRESULT LastError() {
    const DWORD error = GetLastError();
    // An error code of zero would make a success HRESULT, so E_FAIL is returned instead.
    return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

}  // namespace

HRESULT COutFileStream::QueryInterface(REFIID iid, void** object) {
    if (iid == IID_IUnknown || iid == kIidOutStream || iid == kIidSequentialOutStream) {
        *object = static_cast<IOutStream*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT COutFileStream::Write(const void* data, uint32_t size, uint32_t* processedSize) {
    DWORD written = 0;
    const BOOL ok = WriteFile(m_file, data, std::min(size, kMaxWrite), &written, nullptr);
    // Counts whatever was written, also when the call failed.
    m_written += written;
    if (processedSize) *processedSize = written;
    return ok ? S_OK : LastError();
}

HRESULT COutFileStream::Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) {
    // Stream origins 0 to 2 match FILE_BEGIN, FILE_CURRENT and FILE_END, so the origin passes
    // straight through.
    if (origin > FILE_END) return STG_E_INVALIDFUNCTION;
    LARGE_INTEGER distance, position;
    distance.QuadPart = offset;
    if (!SetFilePointerEx(m_file, distance, &position, origin)) return LastError();
    if (newPosition) *newPosition = static_cast<uint64_t>(position.QuadPart);
    return S_OK;
}

HRESULT COutFileStream::SetSize(uint64_t newSize) {
    LARGE_INTEGER zero = {}, current, target;
    target.QuadPart = static_cast<LONGLONG>(newSize);
    // Saves the current pointer, cuts or extends the file at newSize, then restores the pointer so
    // that writing resumes where it was.
    if (!SetFilePointerEx(m_file, zero, &current, FILE_CURRENT)) return E_FAIL;
    const bool ok = SetFilePointerEx(m_file, target, nullptr, FILE_BEGIN) && SetEndOfFile(m_file);
    SetFilePointerEx(m_file, current, nullptr, FILE_BEGIN);
    return ok ? S_OK : E_FAIL;
}

bool COutFileStream::Close() {
    if (m_file == INVALID_HANDLE_VALUE) return true;
    const bool ok = CloseHandle(m_file) != FALSE;
    // Marking the handle closed makes any second Close, the destructor's included, return true
    // without closing again.
    m_file = INVALID_HANDLE_VALUE;
    return ok;
}
