// Drives the installation and uninstallation engines the way the main dialog
// does, from a plain window with a real progress bar, and prints what the
// engines showed it, one fact per line, for the end-to-end scripts:
//   engine_driver install FOLDER PACKAGE.exe [--hidden] [--hold RELATIVE]
//   engine_driver uninstall FOLDER [--keep-quarantine]
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/win/product_script.h"
#include "package/win/self_extractor.h"
#include "package/win/folder_tree.h"
#include "setup/win/install_engine.h"
#include "setup/win/uninstall_engine.h"

namespace {

// Converts in two passes: with length -1 the first call returns the size including the terminating
// zero, and the second fills the buffer. The flush keeps each line in order for a script reading
// stdout while the program runs.
void Print(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0], size, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
    std::fflush(stdout);
}

// Stands in for the dialog's message box. It prints the button count, whether an owner window was
// passed and the text, then answers 1 to every prompt.
int RecordPrompt(const std::wstring& text, HWND owner, bool twoButtons) {
    Print(L"prompt " + std::to_wstring(twoButtons ? 2 : 1) + (owner ? L" owned " : L" unowned ") + text);
    return 1;
}

// Host the engines report to: a top-level STATIC window without WS_VISIBLE that owns a progress
// bar child. Progress sets the bar's range and position; CloseDialog prints the final position and
// upper bound, then "closed".
class CDriverHost : public IEngineHost {
public:
    CDriverHost(const std::wstring& folder, bool optionChecked) : m_folder(folder), m_optionChecked(optionChecked) {
        m_window = CreateWindowExW(0, L"STATIC", L"ZorEngineDriver", WS_OVERLAPPEDWINDOW, 0, 0, 400, 100, nullptr,
                                   nullptr, nullptr, nullptr);
        m_progress = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 300, 20, m_window,
                                     nullptr, nullptr, nullptr);
    }
    ~CDriverHost() override { DestroyWindow(m_window); }

    HWND Window() override { return m_window; }
    std::wstring InstallFolder() override { return m_folder; }
    void Progress(uint32_t done, uint32_t total) override {
        // Both values are scaled by ten: done 3 of total 10 gives a range of 0..100 and a position
        // of 30.
        SendMessageW(m_progress, PBM_SETRANGE32, 0, 10 * total);
        SendMessageW(m_progress, PBM_SETPOS, 10 * done, 0);
    }
    bool UninstallOptionChecked() override { return m_optionChecked; }
    void CloseDialog() override {
        PBRANGE range = {};
        // Reads back the range that the last Progress call set, so the printed line shows how far
        // the bar got against its end.
        SendMessageW(m_progress, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        Print(L"progress " + std::to_wstring(SendMessageW(m_progress, PBM_GETPOS, 0, 0)) + L" " +
              std::to_wstring(range.iHigh));
        Print(L"closed");
    }

private:
    std::wstring m_folder;
    bool m_optionChecked;
    HWND m_window;
    HWND m_progress;
};

bool HasFlag(const std::vector<std::wstring>& args, const wchar_t* flag) {
    for (const std::wstring& arg : args) {
        if (arg == flag) return true;
    }
    return false;
}

std::wstring FlagValue(const std::vector<std::wstring>& args, const wchar_t* flag) {
    // The i + 1 bound keeps a flag in last place from reading past the end. Such a flag, like a
    // trailing "--hold", yields an empty value.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == flag) return args[i + 1];
    }
    return std::wstring();
}

// A file the engine must fail to write: open without any sharing.
HANDLE HoldFile(const std::wstring& folder, const std::wstring& relative) {
    // Without --hold nothing is held, and the handle is the invalid value that RunInstall checks
    // before closing.
    if (relative.empty()) return INVALID_HANDLE_VALUE;
    const std::wstring path = folder + L"\\" + relative;
    // Creates the installation folder first, so the held file can be opened before the engine
    // runs.
    CreateFolderTree(folder);
    // Share mode 0 makes every other open of the file fail while this handle lives, and
    // CREATE_ALWAYS creates or truncates it.
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int RunInstall(const std::vector<std::wstring>& args) {
    // args[2] is the folder and args[3] the package; wmain's argc >= 4 check guarantees both.
    HMODULE package = LoadLibraryExW(args[3].c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CSelfExtractor reader(package, args[3]);
    LoadedScript script;
    // A package that does not load as data, or that yields no script, prints "no package" and
    // exits 1.
    if (!package || !LoadPackageScript(reader, script)) {
        Print(L"no package");
        return 1;
    }
    HANDLE held = HoldFile(args[2], FlagValue(args, L"--hold"));
    CDriverHost host(args[2], true);
    // The hidden and upgrade options come from flags anywhere on the command line. The held file
    // stays open until Install returns.
    Install(host, reader, script, {HasFlag(args, L"--hidden"), HasFlag(args, L"--upgrade")}, RecordPrompt);
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    return 0;
}

int RunUninstall(const std::vector<std::wstring>& args) {
    // The uninstall option counts as checked unless --keep-quarantine is given.
    CDriverHost host(args[2], !HasFlag(args, L"--keep-quarantine"));
    const UninstallOutcome outcome = Uninstall(host, LoadInstalledScript(args[2]), false);
    // Prints "restart 1" only when the engine emptied the installation folder.
    Print(std::wstring(L"restart ") + (outcome.filesRemoved ? L"1" : L"0"));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    InitCommonControls();
    const std::vector<std::wstring> args(argv, argv + argc);
    // The argc checks guarantee the indices that RunInstall and RunUninstall read.
    if (argc >= 4 && args[1] == L"install") return RunInstall(args);
    if (argc >= 3 && args[1] == L"uninstall") return RunUninstall(args);
    std::fprintf(stderr, "usage: engine_driver install FOLDER PACKAGE.exe [--hidden] [--hold FILE] | uninstall FOLDER\n");
    return 2;
}
