/*
 * Runs the preview through a copy of the running executable that carries the skin folder's
 * resources. RunWithSkinFolder reads the program's own image and has zorpack read its resources,
 * replace them from the folder and write a new image. That image is written to the temp directory,
 * started with the layout, shot and global arguments, and waited for. The copy is then deleted. A
 * zorpack exception becomes the problem text, and no exit code is returned.
 */
#include "tools/zorview/skin_from_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/pe_resources.h"
#include "tools/zorpack/skin_folder.h"

namespace zorview {

namespace {

namespace fs = std::filesystem;

// Empty when the module's file name cannot be got.
fs::path SelfPath() {
    wchar_t self[MAX_PATH] = {};
    return ::GetModuleFileNameW(nullptr, self, MAX_PATH) ? fs::path(self) : fs::path();
}

// An unopenable file gives an empty vector, not an error.
std::vector<uint8_t> ReadImage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True only if both the open and the whole write succeeded, as the stream state reports; any older
// file of that name is truncated.
bool WriteImage(const fs::path& path, const std::vector<uint8_t>& image) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out);
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The same preview without --skin: the copy carries the skin itself.
std::wstring ChildCommandLine(const fs::path& copy, const ZorviewArgs& args) {
    std::wstring line = Quoted(copy.wstring()) + L" " + Quoted(args.layoutPath);
    if (!args.shotPath.empty()) line += L" --shot " + Quoted(args.shotPath);
    if (!args.globalPath.empty()) line += L" --global " + Quoted(args.globalPath);
    return line;
}

// CreateProcessW may write into its command-line buffer, so the string is taken by value and
// passed as mutable data. Only the process handle is kept, for the wait and the exit code.
std::optional<DWORD> RunAndWait(const fs::path& copy, std::wstring commandLine) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(copy.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return std::nullopt;
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hProcess);
    return exitCode;
}

}  // namespace

std::optional<DWORD> RunWithSkinFolder(const ZorviewArgs& args, std::wstring& problem) {
    const fs::path self = SelfPath();
    std::vector<uint8_t> skinned;
    try {
        const std::vector<uint8_t> image = ReadImage(self);
        std::vector<zorpack::Resource> resources = zorpack::ReadResources(image);
        zorpack::ApplySkinFolder(fs::path(args.skinPath), resources);
        skinned = zorpack::WriteResources(image, resources);
    } catch (const zorpack::FileError& error) {
        // FileError names the file at fault itself; any other exception is put down to the
        // executable.
        problem = fs::u8path(error.Where() + ": " + error.what()).wstring();
        return std::nullopt;
    } catch (const std::exception& error) {
        problem = self.wstring() + L": " + fs::u8path(error.what()).wstring();
        return std::nullopt;
    }
    // The process id in the name keeps two previews running at once from writing the same copy.
    const fs::path copy = fs::temp_directory_path() / (L"zorview-" + std::to_wstring(::GetCurrentProcessId()) + L".exe");
    std::optional<DWORD> exitCode;
    if (WriteImage(copy, skinned)) exitCode = RunAndWait(copy, ChildCommandLine(copy, args));
    std::error_code ignored;
    // Removed whether the write or the start failed or not; a failed removal is ignored.
    fs::remove(copy, ignored);
    // One message covers both a failed write and a failed start.
    if (!exitCode) problem = copy.wstring() + L": cannot be written or started";
    return exitCode;
}

}  // namespace zorview
