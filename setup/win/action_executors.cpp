#include "setup/win/action_executors.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "setup/run_log.h"
#include "setup/script/script_syntax.h"
#include "setup/win/paths.h"
#include "setup/win/registry.h"
#include "setup/win/run_command.h"

namespace {

using script::ActionKind;
using script::ScriptAction;

// Each executor returns the platform's result code, for the run's log only,
// or this when the mode skips the action.
constexpr LONG kSkipped = -1;

LONG Run(const ScriptAction& action, const ActionContext& context) {
    if (action.Get("hidenorun") == L"1" && context.hiddenMode) return kSkipped;
    RunRequest request;
    request.command = action.Get("path");
    switch (ClassifyRunCommand(request.command)) {
        case RunKind::kProgram:
            request.hasWait = action.Has("wait");
            request.wait = action.Get("wait");
            request.hasWaitService = action.Has("waitsrv");
            request.waitService = action.Get("waitsrv");
            request.hasWaitWindow = action.Has("waitwnd");
            request.waitWindow = action.Get("waitwnd");
            request.hideNoRun = action.Get("hidenorun") == L"1";
            return RunProgramCommand(context.installFolder, request, context.hiddenMode);
        case RunKind::kLibrary:
            return CallLibraryExport(context.installFolder, request.command);
        case RunKind::kNone:
            break;
    }
    return ERROR_BAD_PATHNAME;
}

// value= names a file of the product and is written as its quoted full
// path; data= is written as it stands, as text, expandable text or a number.
LONG AddRegistryValue(const ScriptAction& action, const ActionContext& context) {
    std::wstring keyPath = action.Get("key");
    HKEY root = SplitRootKey(keyPath);
    HKEY key = nullptr;
    const LONG opened = CreateKeyForWriting(root, keyPath, &key);
    if (opened != ERROR_SUCCESS) return opened;
    const std::wstring name = action.Get("name");
    const std::wstring type = action.Get("type");
    bool written;
    if (action.Has("value")) {
        std::wstring path = context.installFolder;
        AppendPath(path, action.Get("value"));
        written = SetStringValue(key, name, L"\"" + path + L"\"");
    } else if (type == L"dword") {
        written = SetDwordValue(key, name, static_cast<DWORD>(std::stoul(action.Get("data"))));
    } else {
        written = SetStringValue(key, name, action.Get("data"), type == L"expand" ? REG_EXPAND_SZ : REG_SZ);
    }
    RegCloseKey(key);
    return written ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

// A document opened for a person (a survey page, say) has no place in a
// run without one.
LONG OpenDocument(const ScriptAction& action, const ActionContext& context) {
    if (context.hiddenMode) return kSkipped;
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", action.Get("path").c_str(), nullptr, nullptr, SW_SHOW));
    // Above 32 is success; below, the shell's own error number.
    return result > 32 ? ERROR_SUCCESS : static_cast<LONG>(result);
}

LONG DeleteRegistryEntry(const ScriptAction& action, const ActionContext&) {
    std::wstring keyPath = action.Get("key");
    HKEY root = SplitRootKey(keyPath);
    return action.Has("name") ? DeleteValue(root, keyPath, action.Get("name")) : DeleteKeyTree(root, keyPath);
}

// The action as the script wrote it, for the log: its element and attributes.
std::wstring Describe(const ScriptAction& action) {
    std::wstring text;
    for (const script::ActionRow& row : script::ActionTable()) {
        if (row.kind == action.kind) text = std::wstring(row.name, row.name + std::strlen(row.name));
    }
    for (const auto& [name, value] : action.attributes) {
        text += L" " + std::wstring(name.begin(), name.end()) + L"=\"" + value + L"\"";
    }
    return text;
}

struct ExecutorRow {
    ActionKind kind;
    LONG (*execute)(const ScriptAction& action, const ActionContext& context);
};

constexpr ExecutorRow kExecutors[] = {
    {ActionKind::kRun, Run},
    {ActionKind::kAddReg, AddRegistryValue},
    {ActionKind::kShellExec, OpenDocument},
    {ActionKind::kDeleteReg, DeleteRegistryEntry},
};

}  // namespace

void ExecuteActions(const std::vector<ScriptAction>& actions, const ActionContext& context) {
    for (const ScriptAction& action : actions) {
        for (const ExecutorRow& row : kExecutors) {
            if (row.kind != action.kind) continue;
            const LONG result = row.execute(action, context);
            if (result == kSkipped) LogStep(L"action " + Describe(action) + L": skipped, no one to see it");
            else LogResult(L"action " + Describe(action), result);
        }
    }
}
