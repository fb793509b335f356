// The one kind of failure zorpack reports: a file, the line in it when one
// is to blame, and what is wrong. main() turns it into
// "zorpack: <file>[:<line>]: <problem>" and a nonzero exit.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zorpack {

class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(problem), m_file(file) {}
    FileError(const std::filesystem::path& file, size_t line, const std::string& problem)
        : std::runtime_error(problem), m_file(file), m_line(line) {}
    const std::filesystem::path& File() const { return m_file; }
    size_t Line() const { return m_line; }  // 0: the whole file
    std::string Where() const {
        return m_line ? m_file.u8string() + ":" + std::to_string(m_line) : m_file.u8string();
    }

private:
    std::filesystem::path m_file;
    size_t m_line = 0;
};

}  // namespace zorpack
