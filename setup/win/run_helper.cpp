// Program the run-command tests start. Once done it records its arguments
// in "<own name>.ran" beside itself (UTF-16), so a test sees what ran:
//   hold <event> ...  first waits until the named event is set (at most 20 s);
//                     without such an event it records nothing
//   sleep <ms> ...    first sleeps that long
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Only a guard against a test that never sets the event.
constexpr DWORD kHoldLimit = 20000;

std::wstring ProgramPathWithout(const wchar_t* extension) {
    wchar_t path[MAX_PATH];
    const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return program.substr(0, program.size() - wcslen(extension));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 2 ? argv[1] : L"";
    if (mode == L"hold") {
        HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, argv[2]);
        if (!event) return 1;  // no record: the test sees that the hold failed
        WaitForSingleObject(event, kHoldLimit);
    } else if (mode == L"sleep") {
        Sleep(static_cast<DWORD>(_wtoi(argv[2])));
    }
    std::wstring arguments;
    for (int i = 1; i < argc; ++i) arguments += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
    // Written aside and renamed, so that a test never reads half a record.
    const std::wstring base = ProgramPathWithout(L".exe");
    std::ofstream(std::filesystem::path(base + L".tmp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(arguments.data()), static_cast<std::streamsize>(arguments.size() * 2));
    MoveFileW((base + L".tmp").c_str(), (base + L".ran").c_str());
    return 0;
}
