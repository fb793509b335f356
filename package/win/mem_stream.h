// CMemStream: a growable in-memory stream that holds one whole resource
// while the decoder reads it. Reads past the end return fewer bytes; no
// operation fails.
#pragma once

#include <vector>

#include "package/win/stream_interfaces.h"

class CMemStream : public CRefCounted<IInStream>, public IOutStream, public IStreamGetSize {
public:
    virtual ~CMemStream() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return CRefCounted<IInStream>::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CRefCounted<IInStream>::Release(); }

    HRESULT STDMETHODCALLTYPE Read(void* data, uint32_t size, uint32_t* processedSize) override;
    HRESULT STDMETHODCALLTYPE Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) override;
    HRESULT STDMETHODCALLTYPE Write(const void* data, uint32_t size, uint32_t* processedSize) override;
    HRESULT STDMETHODCALLTYPE SetSize(uint64_t newSize) override;
    HRESULT STDMETHODCALLTYPE GetSize(uint64_t* size) override;

private:
    std::vector<uint8_t> m_data;
    uint32_t m_position = 0;
};
