// Any bytes as an installation record: read back, or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "setup/install_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<InstallManifest> manifest = DecodeManifest(std::string(reinterpret_cast<const char*>(data), size));
    if (manifest) DroppedFiles(*manifest, *manifest);
    return 0;
}
