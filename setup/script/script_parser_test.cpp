/*
 * Tests ParseSetupScript through a small harness. Parse decodes the text as UTF-8 and returns the
 * result, the model and the problems together. Script wraps a body in the root element with a
 * complete <product>, so each test sees only the problems its own body raises. The tests cover
 * four things: each message with its line and refusal flag, the cases that yield no script at all,
 * a problem-free reference script, and how profile defaults and dropped elements end up in the
 * model.
 */
#include "setup/script/script_parser.h"

#include <gtest/gtest.h>

#include "zelgui/xml/utf_text.h"

namespace script {
namespace {

// Adapts the UTF-8 decoder to the TextDecoder signature, so every test script is read as UTF-8.
std::wstring Decode(const std::string& bytes) { return ZelGui::Utf8ToWide(bytes); }

// Bundles ParseSetupScript's return value with the model and problems it fills, so each test reads
// all three from one value.
struct Parsed {
    bool ok = false;
    SetupScript script;
    std::vector<ScriptProblem> problems;
};

Parsed Parse(const std::string& text) {
    Parsed parsed;
    parsed.ok = ParseSetupScript(text, Decode, parsed.script, parsed.problems);
    return parsed;
}

std::string Script(const std::string& body) {
    return "<zorsetupbuilder>\n<product name=\"Quillnote\" url=\"https://q.example/\" publish=\"Quill Labs\" />\n" +
           body + "</zorsetupbuilder>\n";
}

TEST(SetupScript, EveryProblemIsOneLineWithItsLine) {
    struct Case {
        std::string text;
        int line;
        std::string message;
        bool refused;
    };
    const Case cases[] = {
        {Script("<startmenue/>\n"), 3, "unknown section <startmenue> (did you mean <startmenu>?)", false},
        {"<zorsetupbuilder>\n<product name=\"Q\" url=\"u\" pubilsh=\"P\"/>\n</zorsetupbuilder>", 2,
         "unknown attribute pubilsh= on <product> (did you mean publish=?)", false},
        {"<zorsetupbuilder>\n<product name=\"Q\" url=\"u\" pubilsh=\"P\"/>\n</zorsetupbuilder>", 2,
         "<product> needs publish=", false},
        {Script("<oncomplete>\n<rnu path=\"a.exe\"/>\n</oncomplete>\n"), 4,
         "unknown action <rnu> (did you mean <run>?)", false},
        {Script("<oncomplete>\n<deletereg key=\"HKEY_CURRENT_USER\\Software\\Q\\R\"/>\n</oncomplete>\n"), 4,
         "<deletereg> does nothing inside <oncomplete>", false},
        {Script("<onuninstall>\n<run wait=\"1\"/>\n</onuninstall>\n"), 4, "<run> needs path=", false},
        {Script("<oncomplete>\n<run path=\"app.data\\start.exe\"/>\n</oncomplete>\n"), 4,
         "run path \"app.data\\start.exe\" is neither a .exe command line nor a \"library.dll Function\" call",
         true},
        {Script("<startmenu>\n<link name=\"..\\..\\evil.lnk\" file=\"a.exe\"/>\n</startmenu>\n"), 4,
         "link name \"..\\..\\evil.lnk\" must be a plain relative path", true},
        {Script("<desktoplink>\n<link name=\"Q.lnk\" file=\"C:\\Windows\\notepad.exe\"/>\n</desktoplink>\n"), 4,
         "file \"C:\\Windows\\notepad.exe\" must be a plain path inside the installation folder", true},
        {Script("<onuninstall>\n<deletereg key=\"HKEY_LOCAL_MACHINE\\SOFTWARE\"/>\n</onuninstall>\n"), 4,
         "registry key \"HKEY_LOCAL_MACHINE\\SOFTWARE\" must lie at least two levels below SOFTWARE or SYSTEM",
         true},
        {Script("<oncomplete>\n<addreg key=\"HKEY_CURRENT_USER\\Software\\Q\\R\" name=\"n\"/>\n</oncomplete>\n"), 4,
         "<addreg> needs either value= or data=", true},
        {Script("<oncomplete>\n<addreg key=\"HKEY_CURRENT_USER\\Software\\Q\\R\" name=\"n\" data=\"x\" "
                "type=\"dword\"/>\n</oncomplete>\n"),
         4, "<addreg type=\"dword\"> needs data= as a number from 0 to 4294967295", true},
        {"<zorsetupbuilder>\n<product name=\"\" url=\"u\" publish=\"p\"/>\n</zorsetupbuilder>", 2,
         "product name \"\" must be a non-empty registry key name (no \\, at most 255)", true},
        {Script("<profile language=\"fr\"/>\n"), 3, "language=\"fr\" must be zh-CN, en or auto", false},
        {Script("<profile restart=\"yes\"/>\n"), 3, "restart=\"yes\" must be 0 or 1", false},
        {Script("<profile>\n<text id=\"instaling\">x</text>\n</profile>\n"), 4,
         "unknown text id \"instaling\" (did you mean \"installing\"?)", false},
        {Script("<profile>\n<uninstalldelete path=\"C:\\Windows\\x.ini\"/>\n</profile>\n"), 4,
         "path \"C:\\Windows\\x.ini\" must start with %LOCALAPPDATA%\\, %APPDATA%\\, %PROGRAMDATA%\\ or "
         "%SYSTEMDRIVE%\\ followed by a plain relative path",
         true},
        {Script("<profile version=\"2.x\"/>\n"), 3, "version \"2.x\" must be one to four dotted numbers", true},
        {Script("<startmenu/>\n<startmenu/>\n"), 4, "a second <startmenu> is ignored", false},
        {Script("<onupgrade>\n<addreg key=\"HKEY_CURRENT_USER\\Software\\Q\\R\" name=\"n\" data=\"1\"/>\n</onupgrade>\n"), 4,
         "<addreg> does nothing inside <onupgrade>", false},
    };
    // Each case must still yield a script, since its root is well-formed. Its message must appear
    // at least once, and other problems are tolerated. Line and refusal are checked on every
    // problem carrying that exact message.
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.text);
        EXPECT_TRUE(parsed.ok) << c.text;
        bool found = false;
        for (const ScriptProblem& problem : parsed.problems) {
            if (problem.message == c.message) {
                found = true;
                EXPECT_EQ(problem.line, c.line) << c.message;
                EXPECT_EQ(problem.refused, c.refused) << c.message;
            }
        }
        EXPECT_TRUE(found) << "expected \"" << c.message << "\" from:\n" << c.text;
    }
}

// Without a usable root there is no script and exactly one problem. The root name is matched with
// its case, so "<ZorSetupBuilder/>" has no root. Empty text counts as not well-formed.
TEST(SetupScript, NoScriptWithoutWellFormedRoot) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"<zorsetupbuilder><product></zorsetupbuilder>", "not well-formed XML"},
        {"<ZorSetupBuilder/>", "no <zorsetupbuilder> root element"},
        {"", "not well-formed XML"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.text);
        EXPECT_FALSE(parsed.ok) << c.text;
        ASSERT_EQ(parsed.problems.size(), 1u) << c.text;
        // rfind(message, 0) == 0 is a prefix test, so the problem may say more after the expected
        // words.
        EXPECT_EQ(parsed.problems[0].message.rfind(c.message, 0), 0u) << parsed.problems[0].message;
    }
}

// The reference script must read with no problem at all: ADD_FAILURE reports each one with its
// line. The check covers a link file with an argument, an upper-case action name, and a
// <deletereg> with and without name=.
TEST(SetupScript, ReferenceScriptReadsWithoutProblems) {
    const Parsed parsed = Parse(Script(
        "<files><file path=\"readme.txt\"/><file path=\"bin\\*.txt\"/></files>\n"
        "<startmenu><link name=\"Q\\Q.lnk\" file=\"q.exe\"/><link name=\"Q\\Remove.lnk\" file=\"zoruninstall.exe "
        "/uninstall\"/></startmenu>\n"
        "<oncomplete><RUN path=\"q.exe -install\" wait=\"1\"/><addreg key=\"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\"
        "Windows\\CurrentVersion\\Run\" name=\"q\" value=\"q.exe\"/></oncomplete>\n"
        "<onuninstall><shellexec path=\"https://q.example/bye\"/><deletereg key=\"HKEY_LOCAL_MACHINE\\SOFTWARE\\"
        "Wow6432Node\\Quill\\Q\"/><deletereg key=\"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\"
        "CurrentVersion\\Run\" name=\"q\"/></onuninstall>\n"));
    ASSERT_TRUE(parsed.ok);
    for (const ScriptProblem& problem : parsed.problems) ADD_FAILURE() << problem.line << ": " << problem.message;
    const SetupScript& s = parsed.script;
    EXPECT_EQ(*s.product.name, L"Quillnote");
    EXPECT_EQ(s.files, (std::vector<std::wstring>{L"readme.txt", L"bin\\*.txt"}));
    ASSERT_EQ(s.startMenu.size(), 2u);
    // The link's file keeps its argument after the program name in the model, exactly as written.
    EXPECT_EQ(*s.startMenu[1].file, L"zoruninstall.exe /uninstall");
    ASSERT_EQ(s.onComplete.size(), 2u);
    EXPECT_EQ(s.onComplete[0].kind, ActionKind::kRun);  // action names ignore case
    EXPECT_EQ(s.onComplete[0].Get("wait"), L"1");
    ASSERT_TRUE(s.onUninstall.has_value());
    // All three actions survive, including <shellexec>, which has no bound beyond its required
    // path=.
    EXPECT_EQ(s.onUninstall->size(), 3u);
    EXPECT_TRUE(s.onUpgrade.empty());
    // No <profile>: the reference product's own.
    EXPECT_FALSE(s.hasProfile);
    EXPECT_EQ(s.profile.folder, L"Velmora\\Velmora AntiVirus Technology Preview");
    EXPECT_EQ(s.profile.pendingDriver, L"zorknl.sys");
    EXPECT_TRUE(s.profile.restart);
    ASSERT_TRUE(s.profile.uninstallOption.has_value());
    EXPECT_TRUE(s.profile.uninstallOption->checked);
}

// A <profile> section does not inherit the reference values. The fields it leaves out come out
// empty or false. Text ids keep placeholders such as {product} unexpanded, and checked="0" reads
// as false.
TEST(SetupScript, AProfileStartsFromNeutralDefaults) {
    const Parsed parsed = Parse(Script(
        "<profile version=\"2.1.0\" folder=\"Quill Labs\\Quillnote\" language=\"en\">\n"
        "<text id=\"installing\">Putting {product} in place...</text>\n"
        "<uninstalloption text=\"Remove my notes\" checked=\"0\"><deletefolder path=\"%APPDATA%\\Quillnote\"/>"
        "</uninstalloption>\n</profile>\n"));
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.problems.empty());
    const Profile& p = parsed.script.profile;
    EXPECT_TRUE(parsed.script.hasProfile);
    EXPECT_EQ(p.version, L"2.1.0");
    EXPECT_EQ(p.folder, L"Quill Labs\\Quillnote");
    EXPECT_EQ(p.language, Language::kEnglish);
    EXPECT_TRUE(p.installedKey.empty());
    EXPECT_TRUE(p.pendingDriver.empty());
    EXPECT_FALSE(p.restart);
    EXPECT_TRUE(p.uninstallDeletions.empty());
    EXPECT_EQ(p.texts.at("installing"), L"Putting {product} in place...");
    ASSERT_TRUE(p.uninstallOption.has_value());
    EXPECT_FALSE(p.uninstallOption->checked);
    ASSERT_EQ(p.uninstallOption->deletions.size(), 1u);
    EXPECT_EQ(p.uninstallOption->deletions[0].kind, ProfilePath::Kind::kFolder);
}

// An empty <profile/> takes its folder from the product's name= attribute in Script's <product>
// line.
TEST(SetupScript, AProfileWithoutFolderInstallsUnderTheProductName) {
    const Parsed parsed = Parse(Script("<profile/>\n"));
    EXPECT_EQ(parsed.script.profile.folder, L"Quillnote");
}

TEST(SetupScript, RefusedElementsAreDroppedAndTheRestKept) {
    const Parsed parsed = Parse(Script(
        "<onuninstall>\n<deletereg key=\"HKEY_LOCAL_MACHINE\\SOFTWARE\"/>\n"
        "<deletereg key=\"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quill\\Q\"/>\n</onuninstall>\n"));
    ASSERT_TRUE(parsed.script.onUninstall.has_value());
    ASSERT_EQ(parsed.script.onUninstall->size(), 1u);
    EXPECT_EQ(parsed.script.onUninstall->at(0).line, 5);
    EXPECT_TRUE(HasRefusal(parsed.problems));
}

}  // namespace
}  // namespace script
