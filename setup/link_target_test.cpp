/*
 * Checks SplitLinkFile on texts with no space, one space, several spaces and a trailing space.
 */
#include "setup/link_target.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkTarget, SplitsAtTheLastSpace) {
    struct Case {
        const wchar_t* text;
        const wchar_t* file;
        bool hasArguments;
        const wchar_t* arguments;
    };
    // "a b c" splits only at its last space, so the file keeps "a b". "trailing " gives empty
    // arguments with hasArguments true, while "" has neither.
    const Case cases[] = {
        {L"zormain.exe", L"zormain.exe", false, L""},
        {L"zoruninstall.exe /uninstall", L"zoruninstall.exe", true, L"/uninstall"},
        {L"my tool.exe", L"my", true, L"tool.exe"},  // a space in the name is taken as the split
        {L"a b c", L"a b", true, L"c"},
        {L"", L"", false, L""},
        {L"trailing ", L"trailing", true, L""},
    };
    for (const Case& c : cases) {
        const LinkTarget target = SplitLinkFile(c.text);
        EXPECT_EQ(target.file, c.file) << c.text;
        EXPECT_EQ(target.hasArguments, c.hasArguments) << c.text;
        EXPECT_EQ(target.arguments, c.arguments) << c.text;
    }
}

}  // namespace
