/*
 * Checks that lines reach a recording sink only while it is installed, and that LogResult joins
 * text and code with a colon.
 */
#include "setup/run_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> g_lines;
void Record(const std::wstring& line) { g_lines.push_back(line); }

TEST(RunLog, NothingGoesAnywhereUntilASinkIsSet) {
    g_lines.clear();
    LogStep(L"before");
    SetLogSink(Record);
    LogStep(L"command line: /silent");
    LogResult(L"extract zormain.exe", 1002);
    // Puts the sink back so later tests start silent.
    SetLogSink(nullptr);
    LogStep(L"after");
    EXPECT_EQ(g_lines, (std::vector<std::wstring>{L"command line: /silent", L"extract zormain.exe: 1002"}));
}

}  // namespace
