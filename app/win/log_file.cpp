/*
 * Sends the run's log to a file. Starting opens or truncates the file, keeps the handle in one
 * module-wide slot and registers the line writer as the log sink. Each line gets a local time
 * stamp, is converted to UTF-8 and is written at once. Stopping unregisters the sink before
 * closing the handle.
 */
#include "app/win/log_file.h"

#include <windows.h>

#include <cstdio>

#include "setup/run_log.h"

namespace {

HANDLE g_file = INVALID_HANDLE_VALUE;

std::string Utf8(const std::wstring& text) {
    // The first call only measures. Empty text gives size 0 and an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

void WriteLine(const std::wstring& line) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    const std::string bytes = stamp + Utf8(line) + "\r\n";
    DWORD written = 0;
    WriteFile(g_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

bool StartLogFile(const std::wstring& path) {
    // Any earlier file is closed first, so a second start never leaks its handle.
    StopLogFile();
    // Readable while the run goes on, so that a deployment tool can follow it.
    g_file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    if (g_file == INVALID_HANDLE_VALUE) return false;
    SetLogSink(WriteLine);
    return true;
}

void StopLogFile() {
    SetLogSink(nullptr);
    if (g_file != INVALID_HANDLE_VALUE) CloseHandle(g_file);
    g_file = INVALID_HANDLE_VALUE;
}
