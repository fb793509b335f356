// A folder below the system's temporary folder for one native test, named
// for this process: several checkouts run these tests side by side on one
// machine, and a shared name let one run delete another's files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace zorpack {
namespace test {

inline std::filesystem::path TestFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "." + std::to_string(::getpid()));
}

}  // namespace test
}  // namespace zorpack
