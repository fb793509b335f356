/*
 * Tests CollectFiles and MatchesWildcard against real folders on disk. Each Product makes a fresh
 * test folder holding the licence and the script that every package needs. Collect runs
 * CollectFiles over that folder with the chosen patterns and, by default, code page 936.
 */
#include "tools/zorpack/file_collector.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/zorpack/build_script.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/test_folder.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

class Product {
public:
    // Leftovers from an earlier run are removed before the two fixed files are written.
    explicit Product(const std::string& name) : m_base(test::TestFolder("zorpack_" + name)) {
        fs::remove_all(m_base);
        Write("readme.txt", "licence");
        Write("setup.xml", "<zorsetupbuilder/>");
    }
    ~Product() { fs::remove_all(m_base); }

    void Write(const std::string& relative, const std::string& bytes) const {
        const fs::path path = m_base / fs::u8path(relative);
        // Parent folders are created so tests can write nested paths directly.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<PackageFile> Collect(const std::vector<std::string>& patterns, unsigned codePage = 936) const {
        BuildScript script;
        script.path = m_base / "setup.xml";
        script.patterns = patterns;
        return CollectFiles(script, m_base, codePage);
    }
    const fs::path& Base() const { return m_base; }

private:
    fs::path m_base;
};

// Gathers the code page names, which is what the expectations compare.
std::vector<std::string> Names(const std::vector<PackageFile>& files) {
    std::vector<std::string> names;
    for (const PackageFile& file : files) names.push_back(file.name);
    return names;
}

TEST(FileCollector, ScriptAndLicenceComeFirstAndPatternsAddNoSecondCopy) {
    Product product("order");
    product.Write("bin/b.exe", "bb");
    product.Write("bin/a.exe", "a");
    product.Write("bin/notes.txt", "n");
    product.Write("\xE4\xB8\xAD\xE6\x96\x87/\xE8\xAF\xB4\xE6\x98\x8E.txt", "zh");  // 中文/说明.txt
    const auto files = product.Collect({"*.*", "bin/*.EXE", "\xE4\xB8\xAD\xE6\x96\x87/\xE8\xAF\xB4\xE6\x98\x8E.txt"});
    // Names travel in code page 936 with "\" separators.
    EXPECT_EQ(Names(files), (std::vector<std::string>{"setup.xml", "readme.txt", "bin\\a.exe", "bin\\b.exe",
                                                      "\xD6\xD0\xCE\xC4\\\xCB\xB5\xC3\xF7.txt"}));
    // Entry 2 is bin\a.exe, and its one-byte size shows the sort placed it before b.exe.
    EXPECT_EQ(files[2].size, 1u);
    EXPECT_EQ(files[0].source, product.Base() / "setup.xml");
}

TEST(FileCollector, BadInputNamesTheProblem) {
    Product product("errors");
    product.Write("a.txt", "a");
    product.Write("smile\xF0\x9F\x98\x80.txt", "e");  // no form in code page 936
    struct Case {
        std::vector<std::string> patterns;
        const char* problem;
    };
    // "../outside.txt" fails on its name before any file lookup. "A.TXT" collides with "a.txt"
    // through the folded key.
    const std::vector<Case> cases = {
        {{"*.zip"}, "matches no file"},
        {{"missing.dll"}, "no such file"},
        {{"a.txt", "A.TXT"}, "named twice"},
        {{"../outside.txt"}, "not a relative file name"},
        {{"sub*/x.txt"}, "only allowed in the file name"},
        {{"smile\xF0\x9F\x98\x80.txt"}, "no exact form in code page"},
    };
    // Each case collects afresh, and it passes only on a FileError whose text contains the
    // expected words.
    for (const Case& c : cases) {
        try {
            product.Collect(c.patterns);
            ADD_FAILURE() << "accepted " << c.patterns.back();
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST(FileCollector, LimitsOfThePackage) {
    Product product("limits");
    // 255 files plus the script and the licence exceed the package's entry limit.
    for (int i = 0; i < 255; ++i) product.Write("many/f" + std::to_string(i), "");
    EXPECT_THROW(product.Collect({"many/*"}), FileError);  // 257 entries

    Product longName("long");
    const std::string name(1001, 'n');
    // The 200-byte leaf gives a 202-byte package name, under the limit.
    longName.Write("d/" + name.substr(0, 200), "");
    EXPECT_NO_THROW(longName.Collect({"d/*"}));
    // No single component exceeds 250 characters; only the whole name is over the limit.
    const std::string deep = std::string(250, 'a') + "/" + std::string(250, 'b') + "/" + std::string(250, 'c') + "/" +
                             std::string(250, 'd');
    longName.Write(deep, "");
    EXPECT_THROW(longName.Collect({deep}), FileError);  // 1003 bytes

    // The licence is always added, so even an empty pattern list fails without it.
    Product missingLicence("nolicence");
    fs::remove(missingLicence.Base() / "readme.txt");
    EXPECT_THROW(missingLicence.Collect({}), FileError);
}

TEST(Wildcard, WindowsStyleMatching) {
    EXPECT_TRUE(MatchesWildcard("*.*", "a.txt"));
    EXPECT_TRUE(MatchesWildcard("*.EXE", "zormain.exe"));
    EXPECT_TRUE(MatchesWildcard("zor?ain.exe", "zormain.exe"));
    EXPECT_TRUE(MatchesWildcard("*", ""));
    // The name would have to end in ".dll", and it ends in ".bak".
    EXPECT_FALSE(MatchesWildcard("*.dll", "zormenu.dll.bak"));
    EXPECT_FALSE(MatchesWildcard("a?c", "ac"));
}

}  // namespace
}  // namespace zorpack
