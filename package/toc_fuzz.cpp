// Any byte string decodes without reading outside it; what decodes encodes
// back to the same bytes.
#include "package/toc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<package::TocEntry> entries;
    if (package::DecodeToc(data, size, entries) != package::kSuccess) return 0;
    const std::vector<uint8_t> again = package::EncodeToc(entries);
    // The table may sit behind unrelated leading bytes: only its tail is ours.
    if (again.size() > size || !std::equal(again.begin(), again.end(), data + size - again.size())) std::abort();
    return 0;
}
