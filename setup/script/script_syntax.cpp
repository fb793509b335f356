/*
 * Holds the script's vocabulary as lookup tables built once, on first use, as function-local
 * statics. Sections maps each element name to its attribute rules, where true means required. Each
 * ActionTable row gives an action's name, its kind, the ActionList bits for the lists where it
 * acts, its attributes, and a check function. The check returns empty text when the action is
 * within bounds, or else one message.
 */
#include "setup/script/script_syntax.h"

#include <map>

#include "setup/run_command_text.h"
#include "setup/script/script_bounds.h"
#include "zelgui/xml/utf_text.h"

namespace script {
namespace {

std::string CheckRun(const ScriptAction& action) {
    // A path is rejected only when ClassifyRunCommand finds neither form; the message converts the
    // path back to UTF-8.
    if (ClassifyRunCommand(action.Get("path")) == RunKind::kNone) {
        return "run path \"" + ZelGui::WideToUtf8(action.Get("path")) +
               "\" is neither a .exe command line nor a \"library.dll Function\" call";
    }
    return {};
}

std::string CheckAddReg(const ScriptAction& action) {
    // Equal presence means both attributes are given or neither is, and either way the action is
    // rejected.
    if (action.Has("value") == action.Has("data")) return "<addreg> needs either value= or data=";
    const std::wstring type = action.Get("type");
    // A missing type reads as empty text and passes here; the executor then writes data= as
    // REG_SZ.
    if (action.Has("type") && type != L"string" && type != L"dword" && type != L"expand") {
        return "<addreg> type= must be string, dword or expand";
    }
    if (type == L"dword") {
        const std::wstring data = action.Get("data");
        // The digit and length tests run before stoull, so stoull never sees text it would throw
        // on. For example, "4294967296" has 10 digits and passes the length test, but it converts
        // above 0xFFFFFFFF and is refused.
        if (data.empty() || data.size() > 10 || data.find_first_not_of(L"0123456789") != std::wstring::npos ||
            std::stoull(data) > 0xFFFFFFFFull) {
            return "<addreg type=\"dword\"> needs data= as a number from 0 to 4294967295";
        }
    }
    // Only one message comes back per action, so type and data problems are reported before any
    // key problem.
    return CheckRegistryKey(action.Get("key"), KeyUse::kValue);
}

std::string CheckDeleteReg(const ScriptAction& action) {
    // With name= only one value is deleted, so the key is bounded as for a value; without it the
    // whole tree goes, under the whole-tree rule.
    return CheckRegistryKey(action.Get("key"), action.Has("name") ? KeyUse::kValue : KeyUse::kWholeTree);
}

std::string NoCheck(const ScriptAction&) { return {}; }

const std::map<std::string, std::vector<AttributeRule>>& Sections() {
    static const std::map<std::string, std::vector<AttributeRule>> sections = {
        {"zorsetupbuilder", {{"outputfile", false}}},
        {"product", {{"name", true}, {"url", true}, {"publish", true}}},
        {"profile",
         {{"version", false}, {"folder", false}, {"installedkey", false}, {"pendingdriver", false},
          {"restart", false}, {"language", false}, {"skin", false}}},
        {"files", {}},
        {"file", {{"path", true}}},
        {"startmenu", {}},
        {"desktoplink", {}},
        {"link", {{"name", true}, {"file", false}}},
        {"oncomplete", {}},
        {"onuninstall", {}},
        {"onupgrade", {}},
        {"text", {{"id", true}}},
        {"uninstalloption", {{"text", true}, {"checked", false}}},
        {"deletefolder", {{"path", true}}},
        {"deletefile", {{"path", true}}},
        {"uninstalldelete", {{"path", true}}},
    };
    return sections;
}

}  // namespace

// The list bits decide where an action may act: <addreg> only in <oncomplete>, and <deletereg>
// only in <onuninstall> and <onupgrade>. The test cases report a listed action placed elsewhere as
// "does nothing inside".
const std::vector<ActionRow>& ActionTable() {
    static const std::vector<ActionRow> table = {
        {"run", ActionKind::kRun, kOnComplete | kOnUninstall | kOnUpgrade,
         {{"path", true}, {"wait", false}, {"waitsrv", false}, {"waitwnd", false}, {"hidenorun", false}}, CheckRun},
        {"addreg", ActionKind::kAddReg, kOnComplete,
         {{"key", true}, {"name", true}, {"value", false}, {"data", false}, {"type", false}}, CheckAddReg},
        {"shellexec", ActionKind::kShellExec, kOnUninstall | kOnUpgrade, {{"path", true}}, NoCheck},
        {"deletereg", ActionKind::kDeleteReg, kOnUninstall | kOnUpgrade, {{"key", true}, {"name", false}}, CheckDeleteReg},
    };
    return table;
}

const std::vector<AttributeRule>* SectionAttributes(const std::string& element) {
    const auto found = Sections().find(element);
    return found == Sections().end() ? nullptr : &found->second;
}

const std::vector<std::string>& SectionNames() {
    static const std::vector<std::string> names = {"product",    "profile",    "files",      "startmenu",
                                                   "desktoplink", "oncomplete", "onuninstall", "onupgrade"};
    return names;
}

}  // namespace script
