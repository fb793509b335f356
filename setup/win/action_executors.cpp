#include "setup/win/action_executors.h"

#include <windows.h>
#include <shellapi.h>

#include "setup/win/paths.h"
#include "setup/win/registry.h"
#include "setup/win/run_command.h"

namespace {

using script::ActionKind;
using script::ScriptAction;

void Run(const ScriptAction& action, const ActionContext& context) {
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
            RunProgramCommand(context.installFolder, request, context.hiddenMode);
            break;
        case RunKind::kLibrary:
            CallLibraryExport(context.installFolder, request.command);
            break;
        case RunKind::kNone:
            break;
    }
}

// value= names a file of the product and is written as its quoted full
// path; data= is written as it stands, as text, expandable text or a number.
void AddRegistryValue(const ScriptAction& action, const ActionContext& context) {
    std::wstring keyPath = action.Get("key");
    HKEY root = SplitRootKey(keyPath);
    HKEY key = nullptr;
    if (CreateKeyForWriting(root, keyPath, &key) != ERROR_SUCCESS) return;
    const std::wstring name = action.Get("name");
    const std::wstring type = action.Get("type");
    if (action.Has("value")) {
        std::wstring path = context.installFolder;
        AppendPath(path, action.Get("value"));
        SetStringValue(key, name, L"\"" + path + L"\"");
    } else if (type == L"dword") {
        SetDwordValue(key, name, static_cast<DWORD>(std::stoul(action.Get("data"))));
    } else {
        SetStringValue(key, name, action.Get("data"), type == L"expand" ? REG_EXPAND_SZ : REG_SZ);
    }
    RegCloseKey(key);
}

void OpenDocument(const ScriptAction& action, const ActionContext&) {
    ShellExecuteW(nullptr, L"open", action.Get("path").c_str(), nullptr, nullptr, SW_SHOW);
}

void DeleteRegistryEntry(const ScriptAction& action, const ActionContext&) {
    std::wstring keyPath = action.Get("key");
    HKEY root = SplitRootKey(keyPath);
    if (action.Has("name")) {
        DeleteValue(root, keyPath, action.Get("name"));
    } else {
        DeleteKeyTree(root, keyPath);
    }
}

struct ExecutorRow {
    ActionKind kind;
    void (*execute)(const ScriptAction& action, const ActionContext& context);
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
            if (row.kind == action.kind) row.execute(action, context);
        }
    }
}
