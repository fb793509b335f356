// Reads the system's list of loaded kernel modules (the layout a 32-bit
// caller receives) to tell whether the product's driver is still loaded.
// Portable: the query itself is handed in, so tests can feed any answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace startup {

constexpr size_t kModuleRecordSize = 284;
constexpr size_t kModulePathOffset = 28;
constexpr size_t kModulePathSize = 256;

constexpr uint32_t kStatusSuccess = 0;
constexpr uint32_t kStatusInfoLengthMismatch = 0xC0000004;
constexpr uint32_t kFirstQuerySize = 0x8000;

// True when a module's full path ends with |driverName|, ignoring ASCII
// case. Records beyond the buffer are never read, whatever the count says.
bool ModuleListHasDriver(const uint8_t* buffer, size_t size, const char* driverName);

// Fills |buffer| of |size| bytes; returns an NTSTATUS value.
using ModuleQuery = std::function<uint32_t(void* buffer, uint32_t size)>;

// Asks with 32 KiB, doubling while the answer is "too small"; any other
// failure, or running out of memory, counts as "not loaded".
bool IsDriverLoaded(const ModuleQuery& query, const char* driverName);

}  // namespace startup
