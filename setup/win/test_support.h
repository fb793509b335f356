// Shared by the Windows tests of this folder: the host files ctest hands
// over (the Wine runner copies them into the prefix) and small file helpers.
// Fixture helpers report failure through the test framework.
#pragma once

#include <string>
#include <vector>

// Set by the test entry point: the arguments left after the framework's own.
void SetTestArguments(std::vector<std::wstring> arguments);

// The argument whose file name is |name|; empty when ctest passed none.
std::wstring TestFile(const std::wstring& name);

// The folder of the running test program, with a trailing backslash.
std::wstring TestProgramFolder();

// An empty folder below the test program's "cases" folder.
std::wstring FreshCaseFolder(const std::wstring& name);

bool Exists(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);
void CopyInto(const std::wstring& file, const std::wstring& folder, const std::wstring& newName);
