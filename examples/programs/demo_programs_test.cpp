// The demo programs under Wine, seen from outside as the setup program sees
// them: windows found by title, "/quit", the product key, the library's
// exports, and the action log's lines in order. Argument: the programs' folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "examples/programs/action_log.h"

namespace {

using Lines = std::vector<std::string>;

// This is the bound on every wait for a process or window. It is long enough to cover zorcore's
// 1.5 s slow steps and the resident programs' 2 s close delay.
constexpr DWORD kSafetyTimeoutMs = 15000;
// WaitForWindow checks 15000 / 50 = 300 times before it gives up.
constexpr DWORD kPollMs = 50;
// Must match the key zorcore.exe writes; both open it under HKEY_LOCAL_MACHINE without a registry
// view flag.
constexpr wchar_t kProductKey[] = L"Software\\Velmora\\Velmora AntiVirus Technology Preview";

// Absolute path of the programs folder, set by main from the first argument before any test runs.
std::wstring g_programs;

HANDLE Start(const std::wstring& program, const std::wstring& arguments) {
    // The program path is quoted so that a folder with blanks still parses as one word.
    std::wstring commandLine = L"\"" + g_programs + L"\\" + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    if (!started) return nullptr;
    // Only the process handle is used, so the thread handle is closed at once. The caller owns the
    // returned handle and must pass it to EndsInTime or close it.
    CloseHandle(process.hThread);
    return process.hProcess;
}

bool EndsInTime(HANDLE process) {
    // Consumes the handle: it is closed whether or not the process ended in time, so the same
    // handle must never reach here twice.
    const bool ended = process && WaitForSingleObject(process, kSafetyTimeoutMs) == WAIT_OBJECT_0;
    if (process) CloseHandle(process);
    return ended;
}

bool RunToEnd(const std::wstring& program, const std::wstring& arguments) {
    return EndsInTime(Start(program, arguments));
}

HWND WaitForWindow(const wchar_t* title) {
    for (DWORD waited = 0; waited < kSafetyTimeoutMs; waited += kPollMs) {
        if (HWND window = FindWindowW(nullptr, title)) return window;
        Sleep(kPollMs);
    }
    return nullptr;
}

Lines LogLines() {
    // Opened in binary so the UTF-8 bytes come back as written. A missing log file gives no lines.
    std::ifstream log(std::filesystem::path(ActionLogPath()), std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

// The product key's "Version" value; empty when the key or the value is missing.
std::wstring ProductVersion() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return L"";
    wchar_t version[64] = {};
    // One wchar_t is held back so the buffer always keeps a terminating null. A failed query
    // leaves the buffer all zeros, which reads as empty.
    DWORD size = sizeof(version) - sizeof(wchar_t);
    RegQueryValueExW(key, L"Version", nullptr, nullptr, reinterpret_cast<BYTE*>(version), &size);
    RegCloseKey(key);
    return version;
}

class DemoProgramsTest : public testing::Test {
protected:
    // Each test starts without a log, so LogLines holds only that test's events.
    void SetUp() override { DeleteFileW(ActionLogPath().c_str()); }
};

struct ResidentProgram {
    const wchar_t* program;
    const wchar_t* windowTitle;
};

class ResidentProgramTest : public DemoProgramsTest, public testing::WithParamInterface<ResidentProgram> {};

TEST_P(ResidentProgramTest, WindowIsFoundByTitleUntilQuitClosesIt) {
    const ResidentProgram& resident = GetParam();
    HANDLE running = Start(resident.program, L"");
    ASSERT_NE(running, nullptr);
    // The resident program logs its start only after its window exists, so once the window is
    // found, that start line already comes first.
    ASSERT_NE(WaitForWindow(resident.windowTitle), nullptr);

    EXPECT_TRUE(RunToEnd(resident.program, L"/quit"));
    EXPECT_TRUE(EndsInTime(running));
    EXPECT_EQ(FindWindowW(nullptr, resident.windowTitle), nullptr);

    const std::string name = std::filesystem::path(resident.program).string();
    // Expected order: the resident's start, then the /quit run's start, then the resident's end.
    // The /quit run never logs an end of its own.
    EXPECT_EQ(LogLines(), (Lines{name + " start", name + " /quit start", name + " end"}));
}

INSTANTIATE_TEST_SUITE_P(DemoPrograms, ResidentProgramTest,
                         testing::Values(ResidentProgram{L"zormain.exe", L"ZorMainHideWnd"},
                                         ResidentProgram{L"zortray.exe", L"ZorTrayMainWnd"}),
                         [](const testing::TestParamInfo<ResidentProgram>& info) {
                             // Test names come from the file stems, giving zormain and zortray.
                             return std::filesystem::path(info.param.program).stem().string();
                         });

// Every switch in turn, the product key read after each; an unknown switch only leaves its trace.
TEST_F(DemoProgramsTest, CoreSwitchesLogInOrderAndOwnTheProductKey) {
    struct Case {
        const wchar_t* arguments;
        const char* logged;  // UTF-8
        const wchar_t* versionAfterwards;
    };
    // -installproduct creates the key with Version 0.1, and the key stays until -uninstallproduct
    // deletes it. The last switch, unknown and non-ASCII, checks that the log stores UTF-8.
    const Case cases[] = {
        {L"-installproduct", "-installproduct", L"0.1"},
        {L"-install", "-install", L"0.1"},
        {L"-start", "-start", L"0.1"},
        {L"-stop", "-stop", L"0.1"},
        {L"-uninstall", "-uninstall", L"0.1"},
        {L"-uninstallproduct", "-uninstallproduct", L""},
        {L"-\u72B6\u6001", "-\xE7\x8A\xB6\xE6\x80\x81", L""},
    };
    Lines expected;
    for (const Case& c : cases) {
        EXPECT_TRUE(RunToEnd(L"zorcore.exe", c.arguments)) << c.logged;
        EXPECT_EQ(ProductVersion(), c.versionAfterwards) << c.logged;
        expected.push_back(std::string("zorcore.exe ") + c.logged + " start");
        expected.push_back(std::string("zorcore.exe ") + c.logged + " end");
    }
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(DemoProgramsTest, MenuLibraryExportsLogUnderTheirPlainNames) {
    HMODULE menu = LoadLibraryW((g_programs + L"\\zormenu.dll").c_str());
    ASSERT_NE(menu, nullptr);
    Lines expected;
    // Exports are looked up by their undecorated names. Each one writes a start line and no end
    // line.
    for (const char* exportName : {"RegZorMenu", "UnRegZorMenu"}) {
        auto call = reinterpret_cast<void (*)()>(GetProcAddress(menu, exportName));
        ASSERT_NE(call, nullptr) << exportName;
        call();
        expected.push_back(std::string("zormenu.dll ") + exportName + " start");
    }
    FreeLibrary(menu);
    EXPECT_EQ(LogLines(), expected);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest removes its own flags from argv first, so argv[1] is the folder whatever
    // gtest flags were given.
    if (argc < 2) {
        std::fprintf(stderr, "usage: demo_programs_test PROGRAMS_FOLDER\n");
        return 2;
    }
    g_programs = std::filesystem::absolute(argv[1]).wstring();
    return RUN_ALL_TESTS();
}
