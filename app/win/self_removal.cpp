#include "app/win/self_removal.h"

#include <windows.h>
#include <shlwapi.h>

#include <vector>

#include "app/hand_over_command.h"
#include "setup/win/folder_guard.h"
#include "setup/win/paths.h"
#include "setup/win/recursive_delete.h"

namespace {

constexpr wchar_t kUninstallerName[] = L"zoruninstall.exe";
constexpr int kMaxPasses = 10;
constexpr DWORD kPassDelayMs = 30;
// Mend: ten passes 30 ms apart were all the uninstaller got to end; a slow
// exit left the folder behind. Bounded, so that a process that never ends
// cannot keep the copy alive.
constexpr DWORD kProcessEndWaitMs = 30000;

bool Exists(const std::wstring& path) { return PathFileExistsW(path.c_str()) != FALSE; }

// The copy cannot delete its own file while it runs. With |deleteWhenDone|
// it inherits a handle that deletes the file once the last holder has closed
// it, which is when the copy ends; where the system refuses that, the copy
// asks for the file's removal at the next restart. False when not started.
bool StartWithoutWaiting(const std::wstring& program, std::wstring commandLine, bool deleteWhenDone) {
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    HANDLE deleteOnClose =
        deleteWhenDone ? CreateFileW(program.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherited,
                                     OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr)
                       : INVALID_HANDLE_VALUE;
    const BOOL inherit = deleteOnClose != INVALID_HANDLE_VALUE;
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(program.c_str(), writable.data(), nullptr, nullptr, inherit, 0, nullptr,
                                        nullptr, &startup, &process);
    if (inherit) CloseHandle(deleteOnClose);
    if (!started) return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void WaitForProcessEnd(uint32_t processId) {
    if (!processId) return;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process) return;  // already gone
    WaitForSingleObject(process, kProcessEndWaitMs);
    CloseHandle(process);
}

std::wstring UninstallerCopyPath() {
    std::wstring copy = TemporaryFolder();
    AppendPath(copy, kUninstallerName);
    return copy;
}

// Only the hand-over's own copy removes itself. A running program cannot
// always delete its file; the system then removes it at the next restart.
void RemoveOwnCopyWhenItCan() {
    const std::wstring self = ProgramPath();
    if (self.empty() || lstrcmpiW(self.c_str(), UninstallerCopyPath().c_str()) != 0) return;
    if (!DeleteFileW(self.c_str())) MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace

bool RemoveFolder(const std::wstring& folder) {
    // A bad /deldir value must never take a folder the product does not own.
    const std::wstring allowed = AllowedFolder(folder);
    if (allowed.empty()) return false;
    for (int pass = 0; pass < kMaxPasses && Exists(allowed); ++pass) {
        RecursiveDelete(allowed, nullptr, nullptr);
        if (!Exists(allowed)) return true;
        Sleep(kPassDelayMs);
    }
    return !Exists(allowed);
}

bool RunFolderRemoval(const FolderRemovalJob& job) {
    WaitForProcessEnd(job.waitForProcess);
    const bool removed = RemoveFolder(job.folder);
    if (removed && job.withEmptyParent) {
        std::wstring folder = job.folder;
        while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
        const std::wstring parent = ParentFolder(folder);
        // Only an empty folder goes; the guard keeps Program Files itself.
        if (IsFolderAllowed(parent)) RemoveDirectoryW(parent.c_str());
    }
    RemoveOwnCopyWhenItCan();
    return removed;
}

void HandOverToUninstallerCopy(const std::wstring& installFolder, bool reboot, bool withEmptyParent,
                               uint32_t uninstaller) {
    std::wstring source = installFolder;
    AppendPath(source, kUninstallerName);
    const std::wstring target = UninstallerCopyPath();
    if (Exists(target)) {
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(target.c_str());
    }
    // Only a copy this run has just written is started: a file someone else
    // left in the temporary folder must never run with our rights.
    if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) return;
    const std::wstring commandLine = HandOverCommandLine(ParentFolder(source), reboot, uninstaller, withEmptyParent);
    if (StartWithoutWaiting(target, commandLine, true)) return;
    // A system that will not start a file opened for deletion has deleted it
    // by now: a fresh copy starts plainly.
    if (CopyFileW(source.c_str(), target.c_str(), FALSE)) StartWithoutWaiting(target, commandLine, false);
}
