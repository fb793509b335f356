/*
 * Reads a run command's text by its first dot. The four characters there, compared ignoring ASCII
 * case, choose a program, a library or nothing. ProgramCommandLine cuts the program from its
 * arguments at that same dot, while SplitLibraryCall cuts at the first space instead.
 */
#include "setup/run_command_text.h"

namespace {

constexpr size_t kExtensionLength = 4;

wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool ExtensionAt(const std::wstring& text, size_t position, const wchar_t* extension) {
    // The callers pass a position inside the text, so the subtraction counts the characters left;
    // fewer than four cannot hold an extension.
    if (text.size() - position < kExtensionLength) return false;
    for (size_t i = 0; i < kExtensionLength; ++i) {
        if (AsciiLower(text[position + i]) != extension[i]) return false;
    }
    return true;
}

}  // namespace

RunKind ClassifyRunCommand(const std::wstring& command) {
    const size_t dot = command.find(L'.');
    if (dot == std::wstring::npos) return RunKind::kNone;
    if (ExtensionAt(command, dot, L".exe")) return RunKind::kProgram;
    if (ExtensionAt(command, dot, L".dll")) return RunKind::kLibrary;
    return RunKind::kNone;
}

std::wstring ProgramCommandLine(const std::wstring& installFolder, const std::wstring& command) {
    if (ClassifyRunCommand(command) != RunKind::kProgram) return {};
    // For "tool.exe /q" the dot is at 4, so the program is the first 8 characters and " /q"
    // follows the closing quote.
    const size_t programEnd = command.find(L'.') + kExtensionLength;
    return L"\"" + installFolder + L"\\" + command.substr(0, programEnd) + L"\"" + command.substr(programEnd);
}

bool SplitLibraryCall(const std::wstring& command, LibraryCall* call) {
    const size_t space = command.find(L' ');
    if (space == std::wstring::npos) return false;
    call->library = command.substr(0, space);
    call->function = command.substr(space + 1);
    return true;
}
