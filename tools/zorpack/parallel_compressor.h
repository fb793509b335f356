// Compresses the package's files on every core. Entries are independent
// streams, so the result does not depend on the number of threads.
// Throws the first FileError any worker met, after all workers stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/zorpack/file_collector.h"

namespace zorpack {

struct CompressProgress {
    size_t filesDone;
    uint64_t bytesDone;
    size_t lastDone;  // index of the file finished most recently; files.size() before the first
};

std::vector<std::vector<uint8_t>> CompressAll(const std::vector<PackageFile>& files,
                                              const std::function<void(const CompressProgress&)>& onProgress);

}  // namespace zorpack
