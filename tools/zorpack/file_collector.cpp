/*
 * Builds the ordered entry list of a package from a build script. CollectFiles runs a one-shot
 * Collector: the script goes in first, the licence from the base folder second, then each pattern
 * in script order, with wildcards in the last path component expanded against the folder listing.
 * Every name passes through Add. Add turns separators into "\", rejects names the package cannot
 * store, catches duplicates while ignoring ASCII case, checks the file on disk and converts the
 * name to the target code page. Any problem throws FileError naming the script or the file to
 * blame.
 */
#include "tools/zorpack/file_collector.h"

#include <algorithm>
#include <set>

#include "package/package_format.h"
#include "package/entry_name.h"
#include "tools/zorpack/codepage.h"
#include "tools/zorpack/file_error.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

// Entry sizes must fit in 32 bits; a file above this value is refused.
constexpr uint64_t kMaxFileSize = 0xFFFFFFFFull;

// Only A to Z are folded, so non-ASCII letters keep their case in every comparison here.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), FoldAscii);
    return text;
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

class Collector {
public:
    Collector(const BuildScript& script, const fs::path& base, unsigned codePage)
        : m_script(script), m_base(base), m_codePage(codePage) {}

    // Order matters here: the fixed-entry test in Add relies on the script and the licence being
    // the first two entries.
    std::vector<PackageFile> Run() {
        Add(package::kSetupScriptName, m_script.path, m_script.path);
        if (!m_script.packagedText.empty()) {
            // When the script supplies text to package, entry 0 carries that text in memory and
            // its length replaces the size on disk. The script file still had to pass the checks
            // in Add.
            m_files[0].content = std::make_shared<const std::string>(m_script.packagedText);
            m_files[0].size = m_script.packagedText.size();
        }
        const fs::path licence = m_base / package::kLicenceName;
        Add(package::kLicenceName, licence, licence);
        for (const std::string& pattern : m_script.patterns) AddPattern(pattern);
        // The limit is checked after all patterns are expanded, so the message reports the full
        // count.
        if (m_files.size() > package::kMaxEntries) {
            throw FileError(m_script.path, "names " + std::to_string(m_files.size()) + " files; a package holds at most " +
                                               std::to_string(package::kMaxEntries));
        }
        return m_files;
    }

private:
    void AddPattern(const std::string& pattern) {
        const size_t slash = pattern.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
        const std::string leaf = pattern.substr(folder.size());
        if (HasWildcard(folder)) throw FileError(m_script.path, "\"" + pattern + "\": wildcards are only allowed in the file name");
        if (!HasWildcard(leaf)) {
            // Without a wildcard the pattern names one file, and a missing file is reported by Add
            // rather than as an empty match.
            Add(pattern, m_base / fs::u8path(pattern), m_script.path);
            return;
        }
        const std::vector<std::string> matches = Match(folder, leaf);
        if (matches.empty()) throw FileError(m_script.path, "\"" + pattern + "\" matches no file");
        for (const std::string& match : matches) Add(folder + match, m_base / fs::u8path(folder + match), m_script.path);
    }

    std::vector<std::string> Match(const std::string& folder, const std::string& leaf) const {
        std::vector<std::string> names;
        std::error_code error;
        // A listing error just ends the loop, so an unreadable or absent folder yields no names
        // and the caller reports that the pattern matches no file.
        for (fs::directory_iterator it(m_base / fs::u8path(folder), error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().u8string();
            // Subfolders are never matched, so a wildcard does not descend into them.
            if (it->is_regular_file() && MatchesWildcard(leaf, name)) names.push_back(name);
        }
        // Sorting by bytes makes the entry order independent of the order in which the file system
        // lists files.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The script and the licence are always there; patterns that match them again add nothing.
    void Add(const std::string& relative, const fs::path& source, const fs::path& blame) {
        std::string name = relative;
        std::replace(name.begin(), name.end(), '/', '\\');
        const std::string key = Folded(name);
        // The size test lets the first two calls through, since they add the script and the
        // licence themselves. After that, a pattern naming either of them is silently dropped.
        const bool fixedEntry = m_files.size() >= 2 && (key == package::kSetupScriptName || key == package::kLicenceName);
        if (fixedEntry) return;
        if (!package::IsStorableUtf8EntryName(name)) {
            throw FileError(blame, "\"" + relative + "\" is not a relative file name inside the base folder");
        }
        // The folded key makes "a.txt" and "A.TXT" collide.
        if (!m_keys.insert(key).second) throw FileError(blame, "\"" + relative + "\" is named twice (names ignore case on Windows)");

        std::error_code error;
        if (!fs::is_regular_file(source, error)) throw FileError(source, "cannot be read (no such file)");
        // The size is read only after the regular-file test, and any error it sets is reported
        // before the size is used.
        const uint64_t size = fs::file_size(source, error);
        if (error) throw FileError(source, "cannot be read (" + error.message() + ")");
        if (size > kMaxFileSize) throw FileError(source, "is 4 GiB or larger; a package entry must be smaller");

        PackageFile file;
        try {
            // Conversion problems are rethrown as FileError against the file, with the converter's
            // text appended to "its name".
            file.name = Utf8ToCodePage(name, m_codePage);
        } catch (const std::runtime_error& problem) {
            throw FileError(source, "its name " + std::string(problem.what()));
        }
        // The limit applies to the converted code page bytes, not to the UTF-8 name.
        if (file.name.size() > package::kMaxNameBytes) throw FileError(source, "its package name is longer than 1000 bytes");
        file.utf8Name = name;
        file.source = source;
        file.size = size;
        m_files.push_back(std::move(file));
    }

    const BuildScript& m_script;
    fs::path m_base;
    unsigned m_codePage;
    std::vector<PackageFile> m_files;
    std::set<std::string> m_keys;
};

}  // namespace

// Greedy matching with one backtrack point. At a '*' it records where the star and the name stood;
// on a mismatch it retries with the star swallowing one more character. Take "a?c" against "ac":
// 'a' matches, '?' takes 'c', and the name runs out while the pattern still has 'c', which is not
// a star, so the result is false.
bool MatchesWildcard(const std::string& pattern, const std::string& name) {
    size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<PackageFile> CollectFiles(const BuildScript& script, const std::filesystem::path& base, unsigned codePage) {
    return Collector(script, base, codePage).Run();
}

}  // namespace zorpack
