/*
 * Checks a setup script with the program's own parser and checks that its links point into the
 * package. CheckScript decodes the script's bytes from the given code page, gathers every parser
 * problem and throws them together as ScriptErrors. CheckLinkTargets is given the parsed model,
 * folds both the package entry names and the link targets to ASCII lower case, and reports each
 * Start Menu and desktop link whose file is missing from the package.
 */
#include "tools/zorpack/script_check.h"

#include <algorithm>
#include <cctype>

#include "package/package_format.h"
#include "setup/link_target.h"
#include "setup/script/script_parser.h"
#include "tools/zorpack/codepage.h"
#include "tools/zorpack/file_collector.h"
#include "zelgui/xml/utf_text.h"

namespace zorpack {
namespace {

// Only A to Z are folded; bytes of multi-byte UTF-8 characters are left as they are, so non-ASCII
// names must match exactly.
std::string FoldedAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

void CheckLinks(const std::vector<script::ScriptLink>& links, const std::vector<std::string>& entries,
                std::vector<std::pair<int, std::string>>& problems) {
    for (const script::ScriptLink& link : links) {
        // SplitLinkFile separates the file from its arguments, so "Bin\Q.exe -x" is checked as
        // "Bin\Q.exe".
        std::string target = ZelGui::WideToUtf8(SplitLinkFile(link.file.value_or(std::wstring())).file);
        if (std::find(entries.begin(), entries.end(), FoldedAscii(target)) == entries.end()) {
            // The message quotes the target as written, not folded.
            problems.emplace_back(link.line, "link target \"" + target + "\" is not in the package");
        }
    }
}

}  // namespace

script::SetupScript CheckScript(const std::filesystem::path& file, const std::string& text, unsigned codePage) {
    // The parser's text goes from the code page to UTF-8 and then to wide characters.
    const script::TextDecoder decode = [codePage](const std::string& bytes) {
        return ZelGui::Utf8ToWide(CodePageToUtf8(bytes, codePage));
    };
    script::SetupScript model;
    std::vector<script::ScriptProblem> found;
    script::ParseSetupScript(text, decode, model, found);
    std::vector<std::pair<int, std::string>> problems;
    for (const script::ScriptProblem& problem : found) problems.emplace_back(problem.line, problem.message);
    // ScriptErrors takes its line and message from the first problem, so it is thrown only when
    // the list is not empty.
    if (!problems.empty()) throw ScriptErrors(file, problems);
    return model;
}

void CheckLinkTargets(const std::filesystem::path& file, const script::SetupScript& model,
                      const std::vector<PackageFile>& files, unsigned codePage) {
    std::vector<std::string> entries;
    // Entry names are converted from the code page to UTF-8 so that they compare with targets
    // converted from wide text.
    for (const PackageFile& entry : files) entries.push_back(FoldedAscii(CodePageToUtf8(entry.name, codePage)));
    // The packer adds the uninstaller when the script does not list one.
    entries.push_back(package::kUninstallerName);
    std::vector<std::pair<int, std::string>> problems;
    CheckLinks(model.startMenu, entries, problems);
    CheckLinks(model.desktop, entries, problems);
    if (!problems.empty()) throw ScriptErrors(file, problems);
}

}  // namespace zorpack
