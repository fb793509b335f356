#include "tools/zorpack/build_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/zorpack/file_error.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

fs::path WriteScript(const std::string& name, const std::string& text) {
    const fs::path path = fs::temp_directory_path() / "zorpack_build_script_test" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<a>";
    for (int i = 0; i < levels; ++i) text += "</a>";
    return text;
}

std::string ProblemOf(const fs::path& script) {
    try {
        ReadBuildScript(script, 936);
    } catch (const FileError& error) {
        return error.what();
    }
    return "read";
}

// A script nested this deep once took the packer down with its stack.
TEST(BuildScript, RefusesAScriptNestedBeyondTheLimitWithItsLine) {
    const std::string head = "<zorsetupbuilder>\n<files><file path=\"a.txt\"/></files>\n";
    EXPECT_EQ(ProblemOf(WriteScript("deep.xml", head + Nested(30000) + "</zorsetupbuilder>")),
              "nests elements deeper than 256 levels (line 3)");
    // A lone lead byte is no text at all, before any markup is looked at.
    EXPECT_EQ(ProblemOf(WriteScript("hidden.xml", head + "<!-- <a> -->\n<x a='</x>\xF0'>\n<y>")),
              "is neither UTF-8 nor text in code page 936");
    // Within the limit the script reaches the model, which names what it does not know.
    EXPECT_EQ(ProblemOf(WriteScript("shallow.xml", head + Nested(200) + "</zorsetupbuilder>")), "unknown section <a>");
}

}  // namespace
}  // namespace zorpack
