// The packer's reading of the setup script through the program's own model:
// every unknown name, missing attribute and value out of bounds refuses the
// build with one line per problem, "FILE:LINE: problem".
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "setup/script/setup_script.h"
#include "tools/zorpack/file_error.h"

namespace zorpack {

struct PackageFile;

// All the problems of one script, each with its line.
class ScriptErrors : public FileError {
public:
    ScriptErrors(const std::filesystem::path& file, std::vector<std::pair<int, std::string>> problems)
        : FileError(file, static_cast<size_t>(problems.front().first), problems.front().second),
          m_problems(std::move(problems)) {}
    const std::vector<std::pair<int, std::string>>& Problems() const { return m_problems; }

private:
    std::vector<std::pair<int, std::string>> m_problems;
};

// |text| holds the script's bytes in |codePage|.
script::SetupScript CheckScript(const std::filesystem::path& file, const std::string& text, unsigned codePage);

// Every link's file must be one of the package's entries, the uninstaller
// that the packer adds included.
void CheckLinkTargets(const std::filesystem::path& file, const script::SetupScript& model,
                      const std::vector<PackageFile>& files, unsigned codePage);

}  // namespace zorpack
