// Reads a setup script's text into the model, checking every name against
// the script's vocabulary and every value against its bounds. The packer
// refuses a script with any problem; the program passes over what it does
// not know, as it always did, but refuses what is out of bounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "setup/script/setup_script.h"

namespace script {

struct ScriptProblem {
    int line = 0;
    std::string message;
    // Out of bounds: the element was dropped, and a run that meets it ends
    // as failed. Otherwise (unknown or missing names) it was passed over.
    bool refused = false;
};

// Attribute bytes in the script's code page to UTF-16.
using TextDecoder = std::function<std::wstring(const std::string& bytes)>;

// False when there is no script at all: not well-formed, too deep, or no
// "zorsetupbuilder" root (one problem says which).
bool ParseSetupScript(const std::string& text, const TextDecoder& decode, SetupScript& script,
                      std::vector<ScriptProblem>& problems);

bool HasRefusal(const std::vector<ScriptProblem>& problems);

}  // namespace script
