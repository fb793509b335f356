/*
 * Checks DecodeScriptText against tables of scripts in UTF-8 and in code pages 936, 1252 and 932,
 * then reads a whole build script through ReadBuildScript. Each case carries a label, and refusals
 * are matched by the FileError's location and by the start of its message.
 */
#include "tools/zorpack/script_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/zorpack/build_script.h"
#include "tools/zorpack/file_error.h"
#include "tools/zorpack/test_folder.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

// 中文 and Café, in UTF-8 and in the code pages that have them.
const std::string kZhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
const std::string kZh936 = "\xD6\xD0\xCE\xC4";
const std::string kCafeUtf8 = "Caf\xC3\xA9";
const std::string kCafe1252 = "Caf\xE9";
const std::string kBom = "\xEF\xBB\xBF";

std::string Script(const std::string& name) { return "<zorsetupbuilder>\r\n\t<product name=\"" + name + "\"/>\r\n</zorsetupbuilder>\r\n"; }

TEST(ScriptText, EitherEncodingBecomesCodePageTextWithoutBomOrDeclaration) {
    struct Case {
        const char* what;
        std::string bytes;
        unsigned codePage;
        ScriptEncoding encoding;
        std::string packaged;
    };
    // Writing UTF-8 in upper case exercises the case-insensitive match of the declared name.
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The declaration cases expect the packaged text to begin with the break that followed the
    // declaration, keeping every later line where it was.
    const std::vector<Case> cases = {
        {"code page 936, kept byte for byte", Script(kZh936), 936, ScriptEncoding::kCodePage, Script(kZh936)},
        {"UTF-8 without BOM", Script(kZhUtf8), 936, ScriptEncoding::kUtf8, Script(kZh936)},
        {"UTF-8 with BOM", kBom + Script(kZhUtf8), 936, ScriptEncoding::kUtf8, Script(kZh936)},
        {"ASCII with BOM", kBom + Script("Quillnote"), 936, ScriptEncoding::kUtf8, Script("Quillnote")},
        {"a declaration naming UTF-8, its line kept",  declaration + "\r\n" + Script(kCafeUtf8), 1252,
         ScriptEncoding::kUtf8, "\r\n" + Script(kCafe1252)},
        {"a declaration naming the code page", "<?xml version='1.0' encoding='windows-1252'?>\n" + Script(kCafe1252),
         1252, ScriptEncoding::kCodePage, "\n" + Script(kCafe1252)},
        {"code page 1252 that is not UTF-8", Script(kCafe1252), 1252, ScriptEncoding::kCodePage, Script(kCafe1252)},
    };
    for (const Case& c : cases) {
        const ScriptText text = DecodeScriptText(c.bytes, c.codePage, "setup.xml");
        EXPECT_EQ(text.encoding, c.encoding) << c.what;
        EXPECT_EQ(text.packaged, c.packaged) << c.what;
        // In every case, neither the BOM nor the declaration may reach the text the parser reads.
        EXPECT_EQ(text.utf8.find(kBom), std::string::npos) << c.what;
        EXPECT_EQ(text.utf8.find("<?xml"), std::string::npos) << c.what;
    }
}

// Each case expects the error at the line of the failing text. In the third case the BOM forces
// UTF-8 and so the validity check; the last has no BOM and is not valid UTF-8, so it is converted
// from code page 936 and fails there.
TEST(ScriptText, TextWithoutAFormIsRefusedAtItsLine) {
    struct Case {
        std::string bytes;
        unsigned codePage;
        size_t line;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {Script(kCafeUtf8), 932, 2, "\"\xC3\xA9\" has no form in code page 932"},
        {kBom + "<a>\n<b/>\n<c name=\"\xF0\x9F\x98\x80\"/></a>", 936, 3, "\"\xF0\x9F\x98\x80\" has no form in code page 936"},
        {kBom + "<a>\n\n\n<b name=\"\xC3\"/></a>", 936, 4, "is not valid UTF-8"},
        {"<a>\n<b name=\"\xFF\x20\"/></a>", 936, 2, "is neither UTF-8 nor text in code page 936"},
    };
    for (const Case& c : cases) {
        try {
            DecodeScriptText(c.bytes, c.codePage, "setup.xml");
            // Reaching this line means DecodeScriptText returned instead of throwing.
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const FileError& error) {
            EXPECT_EQ(error.Where(), "setup.xml:" + std::to_string(c.line)) << c.bytes;
            // A find result of 0 means the message begins with the expected problem.
            EXPECT_EQ(std::string(error.what()).find(c.problem), 0u) << error.what();
        }
    }
}

TEST(BuildScript, AUtf8ScriptGivesUtf8PathsAndCodePageEntryText) {
    const fs::path folder = test::TestFolder("zorpack_build_script");
    fs::create_directories(folder);
    const fs::path script = folder / "setup.xml";
    const auto text = [](const std::string& name) {
        return "<zorsetupbuilder outputfile=\"out\\" + name + ".exe\">\n<files><file path=\"" + name +
               "\\a.txt\"/></files>\n</zorsetupbuilder>\n";
    };
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ReadBuildScript opens it.
    std::ofstream(script, std::ios::binary) << kBom << text(kZhUtf8);
    const BuildScript parsed = ReadBuildScript(script, 936);
    // The expectations show the script's backslashes coming back as "/" and the paths staying in
    // UTF-8, while the packaged text is in code page 936.
    EXPECT_EQ(parsed.outputFile, "out/" + kZhUtf8 + ".exe");
    EXPECT_EQ(parsed.patterns, std::vector<std::string>{kZhUtf8 + "/a.txt"});
    EXPECT_EQ(parsed.packagedText, text(kZh936));

    std::ofstream(script, std::ios::binary) << "<zorsetupbuilder>\n<files>\n<file/>\n</files>\n</zorsetupbuilder>\n";
    try {
        ReadBuildScript(script, 936);
        ADD_FAILURE() << "a file without path was accepted";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Line(), 3u);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zorpack
