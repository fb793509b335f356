/*
 * Drives RunProgramCommand and CallLibraryExport against real processes and libraries. Each case
 * copies the helper program or the library fixture into a fresh folder, runs the command there and
 * reads back the record left beside it. The wait table holds the helper on a named event until the
 * run has returned. It also passes a fake sleep that counts calls and can destroy the awaited
 * window, so the sleep count shows which wait took place.
 */
#include "setup/win/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "setup/win/test_support.h"

namespace {

const std::wstring kHelper = L"zor_run_helper.exe";
constexpr wchar_t kWindowTitle[] = L"ZorSetup test window \u7A97\u53E3";

// A folder holding a copy of the helper under |name|.
std::wstring FolderWithHelper(const std::wstring& caseName, const std::wstring& name = kHelper) {
    const std::wstring folder = FreshCaseFolder(caseName);
    CopyInto(TestFile(kHelper), folder, name);
    return folder;
}

// What the helper recorded in |folder|, or "<did not run>".
std::wstring HelperRecord(const std::wstring& folder, const std::wstring& name = L"zor_run_helper") {
    // The helper names its record after its own file name without ".exe", so a copy called
    // Program.exe writes Program.ran.
    const std::wstring record = folder + L"\\" + name + L".ran";
    if (!Exists(record)) return L"<did not run>";
    const std::string bytes = ReadBytes(record);
    // The record is raw UTF-16 without a terminator, so half the byte count is the character
    // count.
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
}

RunRequest Request(const std::wstring& command, const wchar_t* wait, const wchar_t* waitService,
                   const wchar_t* waitWindow) {
    RunRequest request;
    request.command = command;
    // A null pointer means the attribute is absent; an empty string would be a present attribute.
    if ((request.hasWait = wait != nullptr)) request.wait = wait;
    if ((request.hasWaitService = waitService != nullptr)) request.waitService = waitService;
    if ((request.hasWaitWindow = waitWindow != nullptr)) request.waitWindow = waitWindow;
    return request;
}

// The fake clock: counts the sleeps and, after |vanishAfter| of them,
// destroys the window the run waits for.
struct FakeClock {
    // Global because SleepFunction is a plain function pointer that carries no context; SetUp
    // resets it for each case.
    std::vector<DWORD> sleeps;
    // -1 never equals a sleep count, so the window is left alone unless SetUp sets 3.
    int vanishAfter = -1;
    HWND window = nullptr;
} g_clock;

void WINAPI FakeSleep(DWORD milliseconds) {
    g_clock.sleeps.push_back(milliseconds);
    // Destroying the window during the third sleep makes the next FindWindowW fail, so the wait
    // ends after exactly three sleeps.
    if (static_cast<int>(g_clock.sleeps.size()) == g_clock.vanishAfter) DestroyWindow(g_clock.window);
}

enum class Window { kNone, kGoesAfterThreeSleeps, kStays };

struct WaitCase {
    const char* name;
    const wchar_t* wait;
    const wchar_t* waitService;
    const wchar_t* waitWindow;
    Window window;
    size_t sleeps;
};

std::ostream& operator<<(std::ostream& out, const WaitCase& c) { return out << c.name; }

class WaitTable : public ::testing::TestWithParam<WaitCase> {
protected:
    void SetUp() override {
        g_clock = FakeClock();
        if (GetParam().window == Window::kNone) return;
        // A STATIC window without a parent is top-level, which is what FindWindowW searches.
        g_clock.window = CreateWindowExW(0, L"STATIC", kWindowTitle, WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(g_clock.window, nullptr);
        if (GetParam().window == Window::kGoesAfterThreeSleeps) g_clock.vanishAfter = 3;
    }
    void TearDown() override {
        if (IsWindow(g_clock.window)) DestroyWindow(g_clock.window);
    }
};

// The helper is held until the run returns: a run that waited for the
// program's end would find its record already written.
TEST_P(WaitTable, WaitsOnlyAsTheAttributesSay) {
    const WaitCase& c = GetParam();
    const std::wstring name(c.name, c.name + strlen(c.name));
    const std::wstring folder = FolderWithHelper(L"wait " + name);
    // The process id keeps the names of concurrent test runs apart. Spaces become underscores so
    // that the event name reaches the helper as one argument, argv[2].
    std::wstring event = L"ZorSetupHold " + std::to_wstring(GetCurrentProcessId()) + L" " + name;
    std::replace(event.begin(), event.end(), L' ', L'_');
    // Manual-reset and unset, so the helper blocks in its hold until SetEvent below.
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
    ASSERT_NE(release, nullptr);

    RunProgramCommand(folder, Request(kHelper + L" hold " + event, c.wait, c.waitService, c.waitWindow), false,
                      FakeSleep);
    // Read right after the run returns, while the helper is still held. A run that waited for the
    // end would only return after the helper's hold limit, with the record written.
    EXPECT_EQ(HelperRecord(folder), L"<did not run>") << "the run waited for the program's end";
    // One 1000 ms entry per sleep: 3 when the window goes after three sleeps, 59 when it stays,
    // and none for the other cases.
    EXPECT_EQ(g_clock.sleeps, std::vector<DWORD>(c.sleeps, 1000));

    SetEvent(release);
    // Up to 200 looks of 100 ms, 20 seconds in all, for the released helper to rename its record
    // into place.
    for (int look = 0; look < 200 && !Exists(folder + L"\\zor_run_helper.ran"); ++look) Sleep(100);
    EXPECT_EQ(HelperRecord(folder), L"hold " + event) << "the program did not start";
    CloseHandle(release);
}

// Cases where another attribute comes first expect no sleeps despite the window, which shows that
// only the first present attribute decides. The exact-title case uses a prefix of the real title
// and must not match it.
INSTANTIATE_TEST_SUITE_P(
    Attributes, WaitTable,
    ::testing::Values(
        WaitCase{"none", nullptr, nullptr, nullptr, Window::kStays, 0},
        WaitCase{"wait 0 decides alone", L"0", nullptr, kWindowTitle, Window::kStays, 0},
        WaitCase{"only wait 1 waits", L"true", L"PlugPlay", kWindowTitle, Window::kStays, 0},
        WaitCase{"waitsrv looks once", nullptr, L"PlugPlay", kWindowTitle, Window::kStays, 0},
        WaitCase{"waitsrv of no service", nullptr, L"ZorNoSuchService", kWindowTitle, Window::kStays, 0},
        WaitCase{"waitwnd until it goes", nullptr, nullptr, kWindowTitle, Window::kGoesAfterThreeSleeps, 3},
        WaitCase{"waitwnd gives up", nullptr, nullptr, kWindowTitle, Window::kStays, 59},
        WaitCase{"waitwnd without the window", nullptr, nullptr, kWindowTitle, Window::kNone, 0},
        WaitCase{"waitwnd exact title", nullptr, nullptr, L"ZorSetup test", Window::kStays, 0}));

TEST(RunProgramCommand, WaitOneReturnsAfterTheProgramEnded) {
    const std::wstring folder = FolderWithHelper(L"wait_for_end");
    // With wait "1" the run outlasts the helper's one-second sleep, so the record exists as soon
    // as the run returns.
    RunProgramCommand(folder, Request(kHelper + L" sleep 1000 done", L"1", nullptr, nullptr), false);
    EXPECT_EQ(HelperRecord(folder), L"sleep 1000 done");
}

TEST(RunProgramCommand, HideNoRunSkipsOnlyInHiddenMode) {
    const struct {
        bool hideNoRun, hiddenMode, runs;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        const std::wstring folder = FolderWithHelper(L"hidden");
        RunRequest request = Request(kHelper + L" hidden", L"1", nullptr, nullptr);
        request.hideNoRun = c.hideNoRun;
        RunProgramCommand(folder, request, c.hiddenMode);
        EXPECT_EQ(HelperRecord(folder), c.runs ? L"hidden" : L"<did not run>")
            << "hidenorun " << c.hideNoRun << ", hidden mode " << c.hiddenMode;
    }
}

// Unquoted, "<root>\Program Files\App\zor_run_helper.exe" would start <root>\Program.exe.
TEST(RunProgramCommand, AFolderWithSpacesStartsTheNamedProgramOnly) {
    // Program.exe sits in the root, where an unquoted path with spaces would resolve first.
    const std::wstring root = FolderWithHelper(L"decoy", L"Program.exe");
    const std::wstring folder = root + L"\\Program Files\\App";
    CopyInto(TestFile(kHelper), folder, kHelper);
    RunProgramCommand(folder, Request(kHelper + L" --name \u540D\u79F0 \"a b\"", L"1", nullptr, nullptr), false);
    // The quotes around "a b" are consumed by the helper's argument parsing; the other arguments
    // pass through unchanged.
    EXPECT_EQ(HelperRecord(folder), L"--name \u540D\u79F0 a b");
    EXPECT_EQ(HelperRecord(root, L"Program"), L"<did not run>");
}

TEST(RunProgramCommand, StartsProgramCommandsOnly) {
    const std::wstring root = FreshCaseFolder(L"kinds");
    CopyInto(TestFile(kHelper), root + L"\\app.data", kHelper);
    // The folder part of the path contains a dot; the helper inside it must not be started.
    RunProgramCommand(root, Request(L"app.data\\" + kHelper, L"1", nullptr, nullptr), false);
    EXPECT_EQ(HelperRecord(root + L"\\app.data"), L"<did not run>");
}

// Each parameter pairs a command with whether the export should run. The suite limits the
// process's DLL search to the system folder, so the dependency beside the export loads only
// through the folder search LoadProductLibrary asks for.
class LibraryCallTable : public ::testing::TestWithParam<std::pair<const wchar_t*, bool>> {
protected:
    // The program restricts its own DLL search to the system folder.
    static void SetUpTestSuite() { SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32); }
};

TEST_P(LibraryCallTable, CallsTheExportWithItsDependencyBesideIt) {
    const auto& [command, calls] = GetParam();
    const std::wstring folder = FreshCaseFolder(L"\u5E93 " + std::wstring(command));
    for (const wchar_t* library : {L"zor_test_export.dll", L"zor_test_dependency.dll"}) {
        CopyInto(TestFile(L"library_fixture") + L"\\" + library, folder, library);
    }
    CallLibraryExport(folder, command);
    // The marker holds "42" only when the export ran. A missing export name, an unknown export or
    // a missing library must leave none.
    EXPECT_EQ(ReadBytes(folder + L"\\export.ran"), calls ? "42" : "") << ::testing::PrintToString(command);
}

INSTANTIATE_TEST_SUITE_P(Commands, LibraryCallTable,
                         ::testing::Values(std::make_pair(L"zor_test_export.dll WriteMarker", true),
                                           std::make_pair(L"zor_test_export.dll", false),
                                           std::make_pair(L"zor_test_export.dll NoSuchExport", false),
                                           std::make_pair(L"missing.dll WriteMarker", false)));

}  // namespace
