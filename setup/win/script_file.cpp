/*
 * Reads the installed setup.xml into memory and parses it with the portable script parser,
 * converting text from the thread's code page. A missing or oversized file gives a default
 * LoadedScript, with present false.
 */
#include "setup/win/script_file.h"

#include <windows.h>

#include <cstdio>

#include "package/win/code_page_text.h"
#include "setup/script/script_parser.h"
#include "setup/win/paths.h"

namespace {

// 16 << 20 = 16,777,216 bytes. Reading stops at the first chunk past it, and the whole script is
// then dropped.
constexpr long kLargestScript = 16L << 20;

}  // namespace

LoadedScript ParseScriptBytes(const std::string& bytes) {
    LoadedScript loaded;
    std::vector<script::ScriptProblem> problems;
    loaded.present = script::ParseSetupScript(bytes, FromThreadCodePage, loaded.model, problems);
    loaded.refused = script::HasRefusal(problems);
    return loaded;
}

LoadedScript LoadInstalledScript(const std::wstring& installFolder) {
    std::wstring path = installFolder;
    AppendPath(path, L"setup.xml");
    // Opened by its UTF-16 name: a folder whose name has no ANSI form must
    // not lose its script.
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return LoadedScript();
    std::string bytes;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, read);
        if (static_cast<long>(bytes.size()) > kLargestScript) break;
    }
    std::fclose(file);
    if (static_cast<long>(bytes.size()) > kLargestScript) return LoadedScript();
    return ParseScriptBytes(bytes);
}
