/*
 * Scans a buffer for a module path that ends in a driver name. The buffer holds a little-endian
 * 32-bit record count followed by fixed-size records, each with a path field. IsDriverLoaded fills
 * that buffer through the caller's query and grows it until the answer fits.
 */
#include "app/module_list.h"

#include <cstring>
#include <memory>
#include <new>

namespace startup {
namespace {

bool EndsWithIgnoringCase(const char* text, size_t length, const char* tail) {
    const size_t tailLength = std::strlen(tail);
    if (length < tailLength) return false;
    for (size_t i = 0; i < tailLength; ++i) {
        char a = text[length - tailLength + i], b = tail[i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

uint32_t ReadCount(const uint8_t* buffer) {
    return uint32_t(buffer[0]) | uint32_t(buffer[1]) << 8 | uint32_t(buffer[2]) << 16 | uint32_t(buffer[3]) << 24;
}

}  // namespace

bool ModuleListHasDriver(const uint8_t* buffer, size_t size, const char* driverName) {
    if (size < 4) return false;
    // The count is capped by the number of whole records that fit after the 4-byte count. With 4 +
    // 284*2 = 572 bytes, at most 2 records are read, even if the count says 1000.
    const size_t fits = (size - 4) / kModuleRecordSize;
    const size_t count = ReadCount(buffer) < fits ? ReadCount(buffer) : fits;
    for (size_t i = 0; i < count; ++i) {
        const char* path = reinterpret_cast<const char*>(buffer + 4 + i * kModuleRecordSize + kModulePathOffset);
        const void* terminator = std::memchr(path, '\0', kModulePathSize);
        // A path that fills all 256 bytes without a null is taken whole, so the match stays inside
        // the field.
        const size_t length = terminator ? static_cast<const char*>(terminator) - path : kModulePathSize;
        if (EndsWithIgnoringCase(path, length, driverName)) return true;
    }
    return false;
}

bool IsDriverLoaded(const ModuleQuery& query, const char* driverName) {
    // Sizes run 0x8000, 0x10000 and so on, and the loop stops once doubling passes UINT32_MAX, so
    // the cast below never truncates.
    for (uint64_t size = kFirstQuerySize; size <= UINT32_MAX; size *= 2) {
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size]);
        if (!buffer) return false;
        const uint32_t status = query(buffer.get(), static_cast<uint32_t>(size));
        if (status == kStatusInfoLengthMismatch) continue;
        return status == kStatusSuccess && ModuleListHasDriver(buffer.get(), size, driverName);
    }
    return false;
}

}  // namespace startup
