/*
 * Carries out both run forms. RunProgramCommand builds a command line from the installation
 * folder, starts it with CreateProcessW and then waits as the request's first present attribute
 * says. CallLibraryExport splits the command into a library and an export, loads the library from
 * the installation folder and calls the export once. The sleep function is passed down to the
 * window wait so that tests can replace the clock.
 */
#include "setup/win/run_command.h"

#include "setup/win/paths.h"
#include "setup/win/service_state.h"

namespace {

// The limit is checked before each sleep, so a window that stays costs 59 sleeps of
// kWindowLookInterval, and a window absent at the first look costs none.
constexpr int kWindowLooks = 60;
constexpr DWORD kWindowLookInterval = 1000;
constexpr wchar_t kWaitForEnd[] = L"1";
constexpr DWORD kLibrarySearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;

// Without arguments the calling conventions agree: the export's own does not matter.
using ExportedFunction = void(WINAPI*)();

void WaitWhileWindowExists(const std::wstring& title, SleepFunction sleep) {
    for (int look = 1; FindWindowW(nullptr, title.c_str()); ++look) {
        if (look == kWindowLooks) return;
        sleep(kWindowLookInterval);
    }
}

void WaitAsRequested(const RunRequest& request, HANDLE process, SleepFunction sleep) {
    if (request.hasWait) {
        // A wait value other than "1" still ends the choice here without any wait, so waitsrv and
        // waitwnd are not looked at.
        if (request.wait == kWaitForEnd) WaitForSingleObject(process, INFINITE);
    } else if (request.hasWaitService) {
        // The service is looked at once; there is no wait for it.
        DWORD state;
        QueryServiceState(request.waitService, &state);
    } else if (request.hasWaitWindow) {
        WaitWhileWindowExists(request.waitWindow, sleep);
    }
}

// The size includes the terminator, which is then cut off. An empty name gives an empty string,
// and so does a name that cannot be converted (size 0).
std::string ToThreadAnsi(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_THREAD_ACP, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(static_cast<size_t>(size) - 1);
    return bytes;
}

// Systems without the search flags refuse them; their older way to the same
// dependencies, the library's own folder first, serves there.
HMODULE LoadProductLibrary(const std::wstring& path) {
    HMODULE library = LoadLibraryExW(path.c_str(), nullptr, kLibrarySearch);
    if (!library && GetLastError() == ERROR_INVALID_PARAMETER) {
        library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    return library;
}

}  // namespace

DWORD RunProgramCommand(const std::wstring& installFolder, const RunRequest& request, bool hiddenMode,
                        SleepFunction sleep) {
    if (request.hideNoRun && hiddenMode) return ERROR_SUCCESS;
    std::wstring commandLine = ProgramCommandLine(installFolder, request.command);
    if (commandLine.empty()) return ERROR_BAD_PATHNAME;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // The application name is null, so the program comes from the command line itself. That buffer
    // must be writable, hence data() of the local copy.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return GetLastError();
    }
    WaitAsRequested(request, process.hProcess, sleep);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ERROR_SUCCESS;
}

DWORD CallLibraryExport(const std::wstring& installFolder, const std::wstring& command) {
    LibraryCall call;
    if (!SplitLibraryCall(command, &call)) return ERROR_BAD_PATHNAME;
    std::wstring path = installFolder;
    AppendPath(path, call.library);
    HMODULE library = LoadProductLibrary(path);
    if (!library) return GetLastError();
    const std::string exportName = ToThreadAnsi(call.function);
    auto function = reinterpret_cast<ExportedFunction>(GetProcAddress(library, exportName.c_str()));
    // The error is taken before the export runs, since the export could change the thread's last
    // error.
    const DWORD result = function ? ERROR_SUCCESS : GetLastError();
    if (function) function();
    FreeLibrary(library);
    return result;
}
