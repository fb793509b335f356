// Reading the command text of a setup script's run element: its kind, the
// command line of a program, the two halves of a library call. Pure text
// work on the caller's strings; a text of the wrong kind gives an empty result.
#pragma once

#include <string>

enum class RunKind { kProgram, kLibrary, kNone };

// Decided by the first "." alone: ".exe" or ".dll" there, in any case.
RunKind ClassifyRunCommand(const std::wstring& command);

// "<installFolder>\<program>" <arguments>: the program is the command text up
// to the ".exe" the kind test found, the rest follows the closing quote as it
// is. Empty when the command is no program command.
// Mend: the quotes keep a folder with spaces from starting another program.
std::wstring ProgramCommandLine(const std::wstring& installFolder, const std::wstring& command);

struct LibraryCall {
    std::wstring library;
    std::wstring function;
};

// Splits at the first space; false, and |call| untouched, without one.
bool SplitLibraryCall(const std::wstring& command, LibraryCall* call);
