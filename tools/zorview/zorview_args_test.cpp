// zorview's command line: what is accepted and what is refused.
#include "tools/zorview/zorview_args.h"

#include <gtest/gtest.h>

namespace zorview {
namespace {

// One table row: a label printed with any failing check, the arguments, whether they must parse,
// and the fields expected when they do.
struct ArgsCase {
    const char* name;
    std::vector<std::wstring> args;
    bool usable;
    ZorviewArgs expected;
};

// Expected fields come in declaration order: layout, shot, global, skin, then check, which is
// false when left out.
TEST(ZorviewArgsTest, Table) {
    const ArgsCase cases[] = {
        {"layout only", {L"a.xml"}, true, {L"a.xml", L"", L"", L""}},
        {"shot after the layout", {L"a.xml", L"--shot", L"s.png"}, true, {L"a.xml", L"s.png", L"", L""}},
        {"options first", {L"--global", L"g.xml", L"--shot", L"s.png", L"a.xml"}, true, {L"a.xml", L"s.png", L"g.xml", L""}},
        {"a skin folder", {L"a.xml", L"--skin", L"skin"}, true, {L"a.xml", L"", L"", L"skin"}},
        {"skin without value", {L"a.xml", L"--skin"}, false, {}},
        {"nothing", {}, false, {}},
        {"no layout", {L"--shot", L"s.png"}, false, {}},
        {"two layouts", {L"a.xml", L"b.xml"}, false, {}},
        {"shot without value", {L"a.xml", L"--shot"}, false, {}},
        {"unknown option", {L"a.xml", L"--zoom", L"2"}, false, {}},
        {"check", {L"--check", L"a.xml"}, true, {L"a.xml", L"", L"", L"", true}},
        {"check with the skin from a file",
         {L"a.xml", L"--check", L"--global", L"g.xml"},
         true,
         {L"a.xml", L"", L"g.xml", L"", true}},
        {"check alone", {L"--check"}, false, {}},
    };
    for (const ArgsCase& c : cases) {
        const std::optional<ZorviewArgs> parsed = ParseZorviewArgs(c.args);
        // ASSERT stops the whole test at the first row whose usability is wrong, before its fields
        // are read from an empty optional.
        ASSERT_EQ(c.usable, parsed.has_value()) << c.name;
        // Refused rows give an empty expected value, so only usable rows compare fields.
        if (!parsed) continue;
        EXPECT_EQ(c.expected.layoutPath, parsed->layoutPath) << c.name;
        EXPECT_EQ(c.expected.shotPath, parsed->shotPath) << c.name;
        EXPECT_EQ(c.expected.globalPath, parsed->globalPath) << c.name;
        EXPECT_EQ(c.expected.skinPath, parsed->skinPath) << c.name;
        EXPECT_EQ(c.expected.check, parsed->check) << c.name;
    }
}

}  // namespace
}  // namespace zorview
