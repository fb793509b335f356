// Any byte string decodes without reading outside it; what decodes encodes
// back to exactly the same bytes.
#include "package/name_table.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> names;
    if (!package::DecodeNameTable(data, size, names)) return 0;
    const std::vector<uint8_t> again = package::EncodeNameTable(names);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
