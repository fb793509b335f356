#include "app/win/self_removal.h"

#include <windows.h>
#include <shlwapi.h>

#include <vector>

#include "app/hand_over_command.h"
#include "setup/win/paths.h"
#include "setup/win/protected_folders.h"
#include "setup/win/recursive_delete.h"

namespace {

constexpr wchar_t kUninstallerName[] = L"zoruninstall.exe";
constexpr int kMaxPasses = 10;
constexpr DWORD kPassDelayMs = 30;

bool Exists(const std::wstring& path) { return PathFileExistsW(path.c_str()) != FALSE; }

void StartWithoutWaiting(const std::wstring& program, std::wstring commandLine) {
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace

bool RemoveFolder(const std::wstring& folder) {
    // A bad /deldir value must never take a system folder with it.
    if (IsProtectedFolder(folder)) return false;
    for (int pass = 0; pass < kMaxPasses && Exists(folder); ++pass) {
        RecursiveDelete(folder, nullptr, nullptr);
        if (!Exists(folder)) return true;
        Sleep(kPassDelayMs);
    }
    return !Exists(folder);
}

void HandOverToUninstallerCopy(const std::wstring& installFolder, bool reboot) {
    std::wstring source = installFolder;
    AppendPath(source, kUninstallerName);
    std::wstring target = TemporaryFolder();
    AppendPath(target, kUninstallerName);
    if (Exists(target)) {
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(target.c_str());
    }
    // Only a copy this run has just written is started: a file someone else
    // left in the temporary folder must never run with our rights.
    if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) return;
    StartWithoutWaiting(target, HandOverCommandLine(ParentFolder(source), reboot));
}
