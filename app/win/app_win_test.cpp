// The run's start and end under Wine: which mode the command line chooses,
// the single-instance rule, the one-shot jobs, folder removal, the start-up
// checks and the uninstaller hand-over with the real program (the first
// argument is zoruninstall.exe).
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/exit_code.h"
#include "app/win/command_line_evaluation.h"
#include "app/win/path_switches.h"
#include "app/win/self_removal.h"
#include "app/win/startup_checks.h"

namespace {

namespace fs = std::filesystem;

fs::path g_uninstaller;

struct JobLog {
    static std::vector<std::wstring> calls;
    static bool removes;
    static bool RemoveFolder(const FolderRemovalJob& job) {
        calls.push_back(L"deldir " + job.folder + L" " + std::to_wstring(job.waitForProcess) +
                        (job.withEmptyParent ? L" with parent" : L""));
        return removes;
    }
    static int Reboot() {
        calls.push_back(L"reboot");
        return 1;
    }
};
std::vector<std::wstring> JobLog::calls;
bool JobLog::removes = true;
const OneShotJobs kRecordingJobs = {JobLog::RemoveFolder, JobLog::Reboot};

struct Evaluated {
    bool normalRun;
    RunState state;
};

Evaluated Evaluate(const std::wstring& tail) {
    Evaluated result{false, RunState()};
    result.normalRun = EvaluateCommandLine((L"C:\\Setup\\zorsetup.exe " + tail).c_str(), result.state, kRecordingJobs);
    if (result.state.mutex) CloseHandle(result.state.mutex);
    return result;
}

TEST(CommandLineEvaluation, ModesAndTheirPrecedence) {
    struct Case {
        const wchar_t* tail;
        bool uninstall, automatic, hidden, silent;
    };
    const Case cases[] = {
        {L"", false, false, false, false},
        {L"/uninstall /auto", true, false, false, false},
        {L"/UNINSTALL", true, false, false, false},
        {L"-auto /hide", false, true, false, false},
        {L"/hide", false, true, true, false},
        {L"/auto /silent", false, true, true, true},
        {L"/uninstall /SILENT", true, true, true, true},
    };
    for (const Case& c : cases) {
        const Evaluated result = Evaluate(c.tail);
        EXPECT_TRUE(result.normalRun) << c.tail;
        EXPECT_NE(result.state.mutex, nullptr) << c.tail;
        EXPECT_EQ(result.state.uninstallMode, c.uninstall) << c.tail;
        EXPECT_EQ(result.state.automaticMode, c.automatic) << c.tail;
        EXPECT_EQ(result.state.hiddenMode, c.hidden) << c.tail;
        EXPECT_EQ(result.state.silentMode, c.silent) << c.tail;
        EXPECT_TRUE(result.state.installFolder.empty()) << c.tail;
        EXPECT_FALSE(result.state.restartNeeded) << c.tail;
    }
}

// Taken as written: the folder guard judges it once the product is known.
TEST(CommandLineEvaluation, TheFolderSwitchInEveryMode) {
    for (const wchar_t* mode : {L"", L"/silent ", L"/uninstall "}) {
        const Evaluated result = Evaluate(std::wstring(mode) + L"/dir:\"D:\\My Apps\\Zor -auto\"");
        EXPECT_EQ(result.state.installFolder, L"D:\\My Apps\\Zor -auto") << mode;
    }
}

TEST(CommandLineEvaluation, ASecondInstanceStopsSilently) {
    HANDLE first = CreateMutexW(nullptr, FALSE, kMutexName);
    const Evaluated second = Evaluate(L"/uninstall");
    CloseHandle(first);
    EXPECT_FALSE(second.normalRun);
    EXPECT_FALSE(second.state.uninstallMode);
    EXPECT_TRUE(second.state.anotherInstance);
}

TEST(CommandLineEvaluation, OneShotJobsRunInOrderWithoutTheMutex) {
    HANDLE other = CreateMutexW(nullptr, FALSE, kMutexName);
    JobLog::calls.clear();
    const Evaluated result =
        Evaluate(L"/reboot /deldir:\"C:\\Program Files\\Zor -auto Tools\\\" /waitpid:77 /delparent /uninstall");
    CloseHandle(other);
    EXPECT_FALSE(result.normalRun);
    EXPECT_EQ(result.state.mutex, nullptr);
    EXPECT_FALSE(result.state.uninstallMode);
    EXPECT_EQ(JobLog::calls,
              (std::vector<std::wstring>{L"deldir C:\\Program Files\\Zor -auto Tools\\ 77 with parent", L"reboot"}));
    EXPECT_FALSE(result.state.failed);

    JobLog::removes = false;
    const Evaluated refused = Evaluate(L"/deldir:C:\\Windows");
    JobLog::removes = true;
    EXPECT_FALSE(refused.normalRun);
    EXPECT_TRUE(refused.state.failed);
}

fs::path MakeTree(const fs::path& root) {
    fs::remove_all(root);
    fs::create_directories(root / "sub" / "deeper");
    std::ofstream(root / "a.txt") << "a";
    std::ofstream(root / "sub" / "deeper" / "b.txt") << "b";
    return root;
}

TEST(SelfRemoval, RemovesAFolderAndRefusesTheTemporaryFolderItself) {
    const fs::path tree = MakeTree(fs::temp_directory_path() / "zor removal tree");
    EXPECT_TRUE(RemoveFolder(tree.wstring() + L"\\"));
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(RemoveFolder(tree.wstring()));  // already gone

    const fs::path marker = fs::temp_directory_path() / "zor_marker.txt";
    std::ofstream(marker) << "stay";
    EXPECT_FALSE(RemoveFolder(fs::temp_directory_path().wstring()));
    EXPECT_TRUE(fs::exists(marker));
}

TEST(PathSwitches, OnlyAnAbsoluteFolderTheGuardAllowsAndAnAbsoluteLogFile) {
    const fs::path file = fs::temp_directory_path() / "zor_not_a_folder.txt";
    std::ofstream(file) << "x";
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    struct Case {
        std::wstring value, accepted;
    };
    const Case cases[] = {
        {L"C:\\Apps\\Here", L"C:\\Apps\\Here"},
        {L"  \"C:\\Apps\\Here\\\"", L"C:\\Apps\\Here"},
        {L"C:\\Apps\\Old\\..\\Here", L"C:\\Apps\\Here"},
        {L"Apps\\Here", L""},
        {L"\\Apps", L""},
        {L"C:Apps", L""},
        {L"C:\\", L""},
        {L"C:\\Apps\\*", L""},
        {L"\\\\.\\C:\\Apps", L""},
        {windows, L""},
        {std::wstring(windows) + L"\\System32\\..", L""},
        {file.wstring(), L""},
    };
    for (const Case& c : cases) EXPECT_EQ(InstallFolderFromSwitch(c.value), c.accepted) << c.value;

    EXPECT_EQ(LogFileFromSwitch(L"\"C:\\Logs\\..\\setup.log\""), L"C:\\setup.log");
    EXPECT_EQ(LogFileFromSwitch(L"setup.log"), L"");
    EXPECT_EQ(LogFileFromSwitch(windows), L"");  // a folder
}

TEST(StartupChecks, TheProductKeyMeansInstalled) {
    const wchar_t kKey[] = L"Software\\Velmora\\Velmora AntiVirus Technology Preview";
    const std::wstring path = std::wstring(L"HKEY_LOCAL_MACHINE\\") + kKey;
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
    EXPECT_FALSE(startup::IsProductInstalled(path));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(startup::IsProductInstalled(path));  // an empty key counts
    EXPECT_FALSE(startup::IsProductInstalled(L""));  // a product that names no key
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
    // The real module query runs; no such driver is loaded here.
    EXPECT_FALSE(startup::IsUninstallUnfinished(L"zorknl.sys"));
    EXPECT_FALSE(startup::IsUninstallUnfinished(L""));
}

bool WaitUntilGone(const fs::path& folder) {
    for (int i = 0; i < 100 && fs::exists(folder); ++i) Sleep(100);
    return !fs::exists(folder);
}

// An uninstaller that is slow to end: a process of this test holding a file
// of the folder, unshared, for |milliseconds|.
PROCESS_INFORMATION StartHolder(const fs::path& file, int milliseconds) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine =
        L"\"" + std::wstring(self) + L"\" --hold \"" + file.wstring() + L"\" " + std::to_wstring(milliseconds);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    // Held once this test can no longer open it.
    for (int i = 0; i < 100; ++i) {
        HANDLE probe = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (probe == INVALID_HANDLE_VALUE) break;
        CloseHandle(probe);
        Sleep(50);
    }
    return process;
}

int HoldFile(const wchar_t* file, int milliseconds) {
    HANDLE held = CreateFileW(file, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Sleep(milliseconds);
    CloseHandle(held);
    return 0;
}

// The real uninstaller, copied into a folder with spaces and a hyphen, is
// handed the removal while this process holds the single-instance mutex and
// the "uninstaller" still holds a file for 2 s, far longer than the ten
// removal passes take: the copy waits for that process, removes the folder,
// its empty parent, and then itself.
TEST(SelfRemoval, HandOverWaitsForTheUninstallerAndLeavesNothing) {
    const fs::path parent = fs::temp_directory_path() / "Zor Maker";
    fs::remove_all(parent);
    const fs::path folder = MakeTree(parent / "Zor -auto Install");
    fs::copy_file(g_uninstaller, folder / "zoruninstall.exe");
    const fs::path copy = fs::temp_directory_path() / "zoruninstall.exe";
    SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(copy.c_str());
    std::ofstream(copy) << "left by an earlier run";
    SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_READONLY);

    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    const PROCESS_INFORMATION holder = StartHolder(folder / "a.txt", 2000);
    HandOverToUninstallerCopy(folder.wstring() + L"\\", false, true, holder.dwProcessId);
    const bool gone = WaitUntilGone(parent);
    CloseHandle(mutex);
    CloseHandle(holder.hThread);
    CloseHandle(holder.hProcess);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(WaitUntilGone(copy));
}

// A copy started by an earlier hand-over may still be ending.
bool PlaceCopy(const fs::path& copy) {
    for (int i = 0; i < 50; ++i) {
        if (CopyFileW(g_uninstaller.c_str(), copy.c_str(), FALSE)) return true;
        Sleep(100);
    }
    return false;
}

// Runs the real program with |arguments| in |currentFolder| and waits for
// it; its exit code, or -1 when it did not start or end.
long RunUninstaller(const std::wstring& arguments, const fs::path& currentFolder = fs::path()) {
    std::wstring commandLine = L"\"" + g_uninstaller.wstring() + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const wchar_t* folder = currentFolder.empty() ? nullptr : currentFolder.c_str();
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder, &startup, &process)) {
        return -1;
    }
    DWORD exitCode = 0;
    const bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<long>(exitCode) : -1;
}

// The one-shot run of the real program, as the hand-over starts it, while
// another instance holds the mutex. The restart it requests happens inside
// this throwaway prefix.
TEST(SelfRemoval, TheRealProgramRemovesAQuotedFolderDespiteTheMutex) {
    const fs::path folder = MakeTree(fs::temp_directory_path() / "Zor one-shot -auto run");
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    const long exitCode = RunUninstaller(L"/deldir:\"" + folder.wstring() + L"\\\" /reboot");
    CloseHandle(mutex);
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(fs::exists(folder));
}

fs::path KnownFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? fs::path(path) : fs::path();
}

// Hostile /deldir values, each aimed at a folder holding a sentinel that
// must survive: user folders, the Users folder, a short name, parents of
// protected folders (the drive root above Program Files too), a relative
// path taken from the current folder.
TEST(SelfRemoval, TheRealProgramLeavesFoldersTheProductDoesNotOwn) {
    const fs::path programFiles = KnownFolder(CSIDL_PROGRAM_FILES);
    wchar_t shortName[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW(programFiles.c_str(), shortName, MAX_PATH), 0u);
    ASSERT_NE(fs::path(shortName), programFiles) << "no short name to try";
    const fs::path appData = KnownFolder(CSIDL_APPDATA).parent_path();
    const fs::path current = MakeTree(fs::temp_directory_path() / "zor current folder");
    fs::create_directories(current / "victim");
    struct Target {
        std::wstring deldir;
        fs::path sentinelFolder;
    };
    const Target targets[] = {
        {KnownFolder(CSIDL_PERSONAL).wstring(), KnownFolder(CSIDL_PERSONAL)},
        {KnownFolder(CSIDL_DESKTOPDIRECTORY).wstring() + L"\\", KnownFolder(CSIDL_DESKTOPDIRECTORY)},
        {KnownFolder(CSIDL_PROFILE).parent_path().wstring(), KnownFolder(CSIDL_PROFILE)},
        {shortName, programFiles},
        {programFiles.root_path().wstring(), programFiles},
        {appData.wstring(), KnownFolder(CSIDL_APPDATA)},
        {L"victim", current / "victim"},
        {L"..\\zor current folder\\victim", current / "victim"},
    };
    for (const Target& target : targets) {
        ASSERT_FALSE(target.sentinelFolder.empty());
        const fs::path sentinel = target.sentinelFolder / "zor_sentinel.txt";
        std::ofstream(sentinel) << "stay";
        const long exitCode = RunUninstaller(L"/deldir:\"" + target.deldir + L"\"", current);
        EXPECT_EQ(exitCode, kExitFailed) << target.deldir;
        EXPECT_TRUE(fs::exists(sentinel)) << target.deldir;
        fs::remove(sentinel);
    }
}

TEST(SelfRemoval, AFailedCopyStartsNothing) {
    const fs::path folder = MakeTree(fs::temp_directory_path() / "Zor no uninstaller");
    const fs::path copy = fs::temp_directory_path() / "zoruninstall.exe";
    ASSERT_TRUE(PlaceCopy(copy));
    HandOverToUninstallerCopy(folder.wstring() + L"\\", false, false, GetCurrentProcessId());
    Sleep(1500);
    EXPECT_TRUE(fs::exists(folder / "a.txt"));
    EXPECT_FALSE(fs::exists(copy));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--hold") {
        return HoldFile(fs::path(argv[2]).wstring().c_str(), std::atoi(argv[3]));
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: app_win_test zoruninstall.exe\n");
        return 2;
    }
    g_uninstaller = fs::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
