// COutFileStream: writes the decoder's output into one open file, at most
// 4 MiB per WriteFile call. Owns the handle and closes it on destruction;
// failures come back as HRESULTs built from the system error.
#pragma once

#include "package/win/stream_interfaces.h"

class COutFileStream : public CRefCounted<IOutStream> {
public:
    explicit COutFileStream(HANDLE file) : m_file(file) {}
    virtual ~COutFileStream() { Close(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE Write(const void* data, uint32_t size, uint32_t* processedSize) override;
    HRESULT STDMETHODCALLTYPE Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) override;
    HRESULT STDMETHODCALLTYPE SetSize(uint64_t newSize) override;

    uint64_t BytesWritten() const { return m_written; }
    // Returns false when the system could not close the file cleanly.
    bool Close();

private:
    HANDLE m_file;
    uint64_t m_written = 0;
};
