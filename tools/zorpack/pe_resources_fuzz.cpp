// Any file offered as a stub or package is read without fault; whatever
// reads and writes back reads again as the same resources.
#include "tools/zorpack/pe_resources.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> image(data, data + size);
    std::vector<zorpack::Resource> resources;
    std::vector<uint8_t> written;
    try {
        resources = zorpack::ReadResources(image);
        written = zorpack::WriteResources(image, resources);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (zorpack::ReadResources(written) != resources) std::abort();
    return 0;
}
