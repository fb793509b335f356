// Appends the demo programs' event lines to the shared action log; any number
// of programs, running at once, write to the same file.
#include "examples/programs/action_log.h"

#include <windows.h>
#include <shlobj.h>

namespace {

constexpr wchar_t kLogFolder[] = L"\\ZorDemo";
constexpr wchar_t kLogFile[] = L"\\actions.log";
constexpr wchar_t kLogMutex[] = L"ZorDemoActionLog";
constexpr DWORD kLockWaitMs = 10000;

// Appending is not atomic between processes everywhere (under Wine two
// appends can land at the same offset, one line over the other): the writers
// take turns through one named mutex. A writer that cannot get it in time
// still writes rather than lose its line.
class LogTurn {
public:
    LogTurn() : m_mutex(CreateMutexW(nullptr, FALSE, kLogMutex)) {
        m_owned = m_mutex && WaitForSingleObject(m_mutex, kLockWaitMs) != WAIT_TIMEOUT;
    }
    LogTurn(const LogTurn&) = delete;
    LogTurn& operator=(const LogTurn&) = delete;
    ~LogTurn() {
        if (m_owned) ReleaseMutex(m_mutex);
        if (m_mutex) CloseHandle(m_mutex);
    }

private:
    HANDLE m_mutex;
    bool m_owned = false;
};

std::wstring LogFolder() {
    wchar_t commonData[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, commonData);
    return std::wstring(commonData) + kLogFolder;
}

const wchar_t* EventName(ActionEvent event) { return event == ActionEvent::kStart ? L"start" : L"end"; }

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring Line(const std::wstring& program, const std::wstring& arguments, ActionEvent event) {
    std::wstring line = program;
    if (!arguments.empty()) line += L" " + arguments;
    return line + L" " + EventName(event) + L"\n";
}

}  // namespace

std::wstring ActionLogPath() { return LogFolder() + kLogFile; }

void LogAction(const std::wstring& program, const std::wstring& arguments, ActionEvent event) {
    CreateDirectoryW(LogFolder().c_str(), nullptr);
    const LogTurn turn;
    HANDLE log = CreateFileW(ActionLogPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return;
    // One write per line: a line is never split by another program's.
    const std::string bytes = Utf8(Line(program, arguments, event));
    DWORD written = 0;
    WriteFile(log, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(log);
}
