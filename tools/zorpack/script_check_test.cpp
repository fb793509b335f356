/*
 * Checks that CheckScript reports each problem with its own line, and that CheckLinkTargets
 * accepts a link to a package file, with or without arguments, and to the uninstaller, but refuses
 * a missing file.
 */
#include "tools/zorpack/script_check.h"

#include <gtest/gtest.h>

#include "tools/zorpack/file_collector.h"

namespace zorpack {
namespace {

constexpr unsigned kCodePage = 936;

TEST(ScriptCheck, EveryProblemKeepsItsLine) {
    // The typos "startmenue" and "rnu" fall on the third and fifth lines when lines are counted
    // from one.
    const std::string text =
        "<zorsetupbuilder>\n<product name=\"Q\" url=\"u\" publish=\"p\"/>\n<startmenue/>\n<oncomplete>\n"
        "<rnu path=\"q.exe\"/>\n</oncomplete>\n</zorsetupbuilder>\n";
    try {
        CheckScript("setup.xml", text, kCodePage);
        FAIL() << "a script with typos was taken";
    } catch (const ScriptErrors& errors) {
        ASSERT_EQ(errors.Problems().size(), 2u);
        EXPECT_EQ(errors.Problems()[0].first, 3);
        EXPECT_EQ(errors.Problems()[1].first, 5);
        EXPECT_EQ(errors.File(), "setup.xml");
    }
}

TEST(ScriptCheck, ALinkMustPointIntoThePackage) {
    // The fourth-line link matches "bin\q.exe" once its argument is split off and both names are
    // folded; the sixth-line link matches the uninstaller that the packer adds; only "gone.exe" on
    // the fifth line is missing.
    const std::string text =
        "<zorsetupbuilder>\n<product name=\"Q\" url=\"u\" publish=\"p\"/>\n<startmenu>\n"
        "<link name=\"Q\\Q.lnk\" file=\"Bin\\Q.exe -x\"/>\n<link name=\"Q\\R.lnk\" file=\"gone.exe\"/>\n"
        "<link name=\"Q\\U.lnk\" file=\"zoruninstall.exe /uninstall\"/>\n</startmenu>\n</zorsetupbuilder>\n";
    const script::SetupScript model = CheckScript("setup.xml", text, kCodePage);
    // The uninstaller is not listed: the packer adds it.
    std::vector<PackageFile> files(2);
    files[0].name = "setup.xml";
    files[1].name = "bin\\q.exe";
    try {
        CheckLinkTargets("setup.xml", model, files, kCodePage);
        FAIL() << "a link to a missing file was taken";
    } catch (const ScriptErrors& errors) {
        ASSERT_EQ(errors.Problems().size(), 1u);
        EXPECT_EQ(errors.Problems()[0].first, 5);
        EXPECT_EQ(errors.Problems()[0].second, "link target \"gone.exe\" is not in the package");
    }
}

}  // namespace
}  // namespace zorpack
