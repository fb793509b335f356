/*
 * Checks the cut and the appended target over quoted, bare, missing and repeated placeholders and
 * an empty command.
 */
#include "zelgui/html/browser_command.h"

#include <gtest/gtest.h>

namespace ZelGui {
namespace {

TEST(BrowserCommandTest, CutsAtThePlaceholderAndAppendsTheTarget) {
    const struct {
        const wchar_t* command;
        const wchar_t* expected;
    } cases[] = {
        {L"\"C:\\b\\browser.exe\" -url \"%1\"", L"\"C:\\b\\browser.exe\" -url  http://x.cn"},
        {L"C:\\b\\browser.exe %1", L"C:\\b\\browser.exe  http://x.cn"},
        {L"browser.exe -nohome", L"browser.exe -nohome http://x.cn"},
        {L"b.exe \"%1\" %1", L"b.exe  http://x.cn"},
        {L"b.exe %1 \"%1\"", L"b.exe %1  http://x.cn"},
        {L"", L" http://x.cn"},
    };
    // The quoted form is searched first. In "b.exe %1 \"%1\"" the cut therefore falls at the later
    // quote, and the earlier bare %1 survives.
    for (const auto& c : cases) EXPECT_EQ(BrowserCommandLine(c.command, L"http://x.cn"), c.expected) << c.command;
}

}  // namespace
}  // namespace ZelGui
