#include "setup/win/shortcut.h"

#include <gtest/gtest.h>

#include "setup/win/paths.h"
#include "setup/win/test_support.h"

namespace {

// The shortcuts land in the runner's results folder, where the shell-link
// reader on the host (shortcut_lnkinfo) checks target, arguments and show command.
TEST(Shortcut, CreatesTheFolderTreeAndTheLinks) {
    const std::wstring results = TestProgramFolder() + L"results\\";
    const std::wstring arguments = L"/uninstall /\u540D\u79F0";
    const std::wstring withArguments = results + L"Korvane \u6280\u672F\u9884\u89C8\u7248\\\u5378\u8F7D Korvane.lnk";
    CreateShortcut(ProgramPath(), &arguments, withArguments);
    CreateShortcut(ProgramPath(), nullptr, L" \"" + results + L"plain.lnk\" ");
    EXPECT_TRUE(Exists(withArguments));
    EXPECT_TRUE(Exists(results + L"plain.lnk"));
}

}  // namespace
