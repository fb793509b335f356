/*
 * Implements CMemStream over a byte vector and one 32-bit position that reads, writes and seeks
 * all share.
 */
#include "package/win/mem_stream.h"

#include <algorithm>
#include <cstring>

HRESULT CMemStream::QueryInterface(REFIID iid, void** object) {
    // Each interface is handed out through the base that implements it, with a reference added for
    // the caller.
    if (iid == IID_IUnknown || iid == kIidInStream || iid == kIidSequentialInStream) {
        *object = static_cast<IInStream*>(this);
    } else if (iid == kIidOutStream || iid == kIidSequentialOutStream) {
        *object = static_cast<IOutStream*>(this);
    } else if (iid == kIidStreamGetSize) {
        *object = static_cast<IStreamGetSize*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT CMemStream::Read(void* data, uint32_t size, uint32_t* processedSize) {
    // A position at or past the end leaves nothing to read, so the call returns S_OK with zero
    // bytes.
    const size_t available = m_position < m_data.size() ? m_data.size() - m_position : 0;
    const uint32_t count = static_cast<uint32_t>(std::min<size_t>(size, available));
    if (count) std::memcpy(data, m_data.data() + m_position, count);
    m_position += count;
    if (processedSize) *processedSize = count;
    return S_OK;
}

HRESULT CMemStream::Seek(int64_t offset, uint32_t origin, uint64_t* newPosition) {
    const int64_t base = origin == STREAM_SEEK_CUR ? m_position : origin == STREAM_SEEK_END ? int64_t(m_data.size()) : 0;
    // The sum is stored as it is. A position past the end makes later reads return zero bytes, and
    // a later write grows the vector up to it.
    m_position = static_cast<uint32_t>(base + offset);
    if (newPosition) *newPosition = m_position;
    return S_OK;
}

HRESULT CMemStream::Write(const void* data, uint32_t size, uint32_t* processedSize) {
    // Growing to position plus size zero-fills any gap that a seek past the end left.
    if (m_data.size() < size_t(m_position) + size) m_data.resize(size_t(m_position) + size);
    if (size) std::memcpy(m_data.data() + m_position, data, size);
    m_position += size;
    if (processedSize) *processedSize = size;
    return S_OK;
}

HRESULT CMemStream::SetSize(uint64_t newSize) {
    // The position is left alone, even when it now lies past the end.
    m_data.resize(static_cast<size_t>(newSize));
    return S_OK;
}

HRESULT CMemStream::GetSize(uint64_t* size) {
    *size = m_data.size();
    return S_OK;
}
