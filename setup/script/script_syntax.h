// The vocabulary of the setup script in one place: which sections, which
// attributes, and the action table (one row per action: its name, where it
// may stand, its attributes, its bounds). The parser reads by these rows,
// the packer's messages name them, and the engines execute by kind.
#pragma once

#include <string>
#include <vector>

#include "setup/script/setup_script.h"

namespace script {

struct AttributeRule {
    const char* name;
    bool required;
};

// <onupgrade> runs before an upgrade replaces files: what <onuninstall>
// would run first (asking programs to quit, stopping a service).
enum ActionList : unsigned { kOnComplete = 1, kOnUninstall = 2, kOnUpgrade = 4 };

struct ActionRow {
    const char* name;  // matched ignoring case, as the lists always were
    ActionKind kind;
    unsigned lists;    // ActionList bits where the action acts
    std::vector<AttributeRule> attributes;
    // Bounds beyond the attribute rules; empty text when within them.
    std::string (*check)(const ScriptAction& action);
};

const std::vector<ActionRow>& ActionTable();

// Attribute rules of the sections and their entries, by element name.
const std::vector<AttributeRule>* SectionAttributes(const std::string& element);
const std::vector<std::string>& SectionNames();

}  // namespace script
