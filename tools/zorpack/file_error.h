// The one kind of failure zorpack reports: a file and what is wrong with it.
// main() turns it into "zorpack: <file>: <problem>" and a nonzero exit.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zorpack {

class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(problem), m_file(file) {}
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace zorpack
