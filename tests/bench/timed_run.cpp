// timed_run PROGRAM [ARG...]: starts a Windows program, waits for it and
// prints "run_seconds=S exit=N". Timing from inside Wine leaves the prefix
// copy, the display and Wine's own start-up out of the benchmark's numbers.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The child's command line is the rest of ours, quoted exactly as we got it.
std::wstring ChildCommandLine(int argc, wchar_t** argv) {
    std::wstring line;
    for (int k = 1; k < argc; ++k) {
        if (k > 1) line += L' ';
        const std::wstring argument = argv[k];
        const bool quote = argument.find(L' ') != std::wstring::npos;
        line += quote ? L'"' + argument + L'"' : argument;
    }
    return line;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: timed_run PROGRAM [ARG...]\n");
        return 2;
    }
    std::wstring commandLine = ChildCommandLine(argc, argv);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER start, end, frequency;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "timed_run: cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    QueryPerformanceCounter(&end);
    QueryPerformanceFrequency(&frequency);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    std::printf("run_seconds=%.3f exit=%lu\n", seconds, exitCode);
    return exitCode == 0 ? 0 : 1;
}
