/*
 * Keeps the arguments from the entry point in one function-local static vector, so
 * SetTestArguments must run before any TestFile lookup. The file helpers report failures as
 * non-fatal test expectations and still return. FreshCaseFolder builds on TestProgramFolder, so
 * every case folder sits under the test program's own folder.
 */
#include "setup/win/test_support.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::vector<std::wstring>& Arguments() {
    static std::vector<std::wstring> arguments;
    return arguments;
}

}  // namespace

void SetTestArguments(std::vector<std::wstring> arguments) { Arguments() = std::move(arguments); }

std::wstring TestFile(const std::wstring& name) {
    for (const std::wstring& argument : Arguments()) {
        // Only the last path component is compared, and the first match wins: "C:\x\a.dll" answers
        // a lookup of "a.dll".
        if (fs::path(argument).filename() == name) return argument;
    }
    return {};
}

std::wstring TestProgramFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path().wstring() + L"\\";
}

std::wstring FreshCaseFolder(const std::wstring& name) {
    const fs::path folder = fs::path(TestProgramFolder()) / L"cases" / name;
    std::error_code ignored;
    // A folder that is not there yet, as on a first run, is not an error. create_directories has
    // no error_code here, so it throws if it cannot make the folder.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    return folder.wstring();
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(fs::path(path), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << fs::path(path);
}

std::string ReadBytes(const std::wstring& path) {
    std::ifstream in(fs::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CopyInto(const std::wstring& file, const std::wstring& folder, const std::wstring& newName) {
    fs::create_directories(folder);
    EXPECT_TRUE(CopyFileW(file.c_str(), (fs::path(folder) / newName).c_str(), FALSE)) << fs::path(file);
}
