// The stream interfaces of the LZMA SDK's coder model (same identifiers),
// which the package reader's streams implement.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstdint>

// {23170F69-40C1-278A-0000-000300xx0000}
constexpr GUID ZorStreamIid(unsigned char kind) {
    return GUID{0x23170F69, 0x40C1, 0x278A, {0x00, 0x00, 0x00, 0x03, 0x00, kind, 0x00, 0x00}};
}
constexpr GUID kIidSequentialInStream = ZorStreamIid(0x01);
constexpr GUID kIidSequentialOutStream = ZorStreamIid(0x02);
constexpr GUID kIidInStream = ZorStreamIid(0x03);
constexpr GUID kIidOutStream = ZorStreamIid(0x04);
constexpr GUID kIidStreamGetSize = ZorStreamIid(0x06);

struct ISequentialInStream : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Read(void* data, uint32_t size, uint32_t* processedSize) = 0;
};

struct IInStream : public ISequentialInStream {
    virtual HRESULT STDMETHODCALLTYPE Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) = 0;
};

struct ISequentialOutStream : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Write(const void* data, uint32_t size, uint32_t* processedSize) = 0;
};

struct IOutStream : public ISequentialOutStream {
    virtual HRESULT STDMETHODCALLTYPE Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSize(uint64_t newSize) = 0;
};

struct IStreamGetSize : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSize(uint64_t* size) = 0;
};

// Reference counting shared by the stream classes. The reader owns each
// stream for one operation and deletes it itself, so Release never does.
template <typename Base>
class CRefCounted : public Base {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

protected:
    ULONG m_references = 0;
};
