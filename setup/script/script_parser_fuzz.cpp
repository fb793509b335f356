// Any bytes as a setup script, as they are, repeated wide inside an action
// list, and under a deep nesting: parsed or refused without fault, and
// nothing out of bounds ever reaches the model the engines act on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "setup/link_target.h"
#include "setup/script/script_bounds.h"
#include "setup/script/script_parser.h"
#include "zelgui/xml/utf_text.h"

namespace {

// Checks every link and every key-bearing action that the code below walks, using the same bound
// functions the parser applies. It aborts, which the fuzzer reports as a crash, if any element
// that should have been refused and dropped reached the model.
void CheckWithinBounds(const script::SetupScript& model) {
    for (const auto* links : {&model.startMenu, &model.desktop}) {
        for (const script::ScriptLink& link : *links) {
            if (!script::CheckLinkName(link.name).empty()) std::abort();
            // Only the file part of what SplitLinkFile returns is checked as an installed file.
            if (link.file && !script::CheckInstalledFile(SplitLinkFile(*link.file).file).empty()) std::abort();
        }
    }
    for (const auto* actions : {&model.onComplete, &model.onUpgrade}) {
        for (const script::ScriptAction& action : *actions) {
            if (action.kind == script::ActionKind::kAddReg &&
                !script::CheckRegistryKey(action.Get("key"), script::KeyUse::kValue).empty()) {
                std::abort();
            }
        }
    }
    // A missing <onuninstall> section leaves the optional empty, so there is nothing to check.
    if (!model.onUninstall) return;
    for (const script::ScriptAction& action : *model.onUninstall) {
        // The key use follows CheckDeleteReg: with name= the key is bounded as for a value,
        // otherwise as a whole tree.
        const script::KeyUse use = action.Has("name") ? script::KeyUse::kValue : script::KeyUse::kWholeTree;
        if (action.kind == script::ActionKind::kDeleteReg && !script::CheckRegistryKey(action.Get("key"), use).empty()) {
            std::abort();
        }
    }
}

void Parse(const std::string& text) {
    script::SetupScript model;
    std::vector<script::ScriptProblem> problems;
    // Only a script that was returned has a model; a false result means no script at all.
    if (script::ParseSetupScript(text, ZelGui::Utf8ToWide, model, problems)) CheckWithinBounds(model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Parse(input);
    // Repeats the input four times inside <onuninstall>, then once more inside <startmenu>, to
    // feed wide action and link lists.
    std::string wide = "<zorsetupbuilder><onuninstall>";
    for (int k = 0; k < 4; ++k) wide += input;
    Parse(wide + "</onuninstall><startmenu>" + input + "</startmenu></zorsetupbuilder>");
    // The first byte picks the depth. For example, 0xFF gives 255 * 4 = 1020 opening <profile>
    // tags, and empty input gives none.
    const size_t depth = size ? static_cast<size_t>(data[0]) * 4 : 0;
    std::string deep = "<zorsetupbuilder>";
    for (size_t k = 0; k < depth; ++k) deep += "<profile>";
    Parse(deep + input);
    return 0;
}
