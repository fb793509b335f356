// The setup script as the engines and the packer see it: parsed once into
// plain records (product, profile, files, links, action lists). Texts are
// UTF-16, decoded from the script's bytes by the caller's code page.
// Nothing here touches the system; the parser fills it, the engines read it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace script {

enum class ActionKind { kRun, kAddReg, kShellExec, kDeleteReg };

// One child of an action list, with the attributes its row of the action
// table knows. |line| points back into the script for messages.
struct ScriptAction {
    ActionKind kind = ActionKind::kRun;
    int line = 0;
    std::map<std::string, std::wstring> attributes;

    bool Has(const char* name) const { return attributes.count(name) != 0; }
    // The attribute's text, or empty when absent.
    std::wstring Get(const char* name) const;
};

struct ScriptLink {
    int line = 0;
    std::wstring name;  // shortcut path below its shell folder, with ".lnk"
    std::optional<std::wstring> file;
};

struct Product {
    int line = 0;
    std::optional<std::wstring> name;
    std::optional<std::wstring> url;
    std::optional<std::wstring> publisher;
};

enum class Language { kChinese, kEnglish, kAuto };

// A path outside the installation folder that the uninstallation removes,
// written with a leading %LOCALAPPDATA%, %APPDATA%, %PROGRAMDATA% or
// %SYSTEMDRIVE% and expanded only when it is used.
struct ProfilePath {
    enum class Kind { kFolder, kFile };
    Kind kind = Kind::kFile;
    std::wstring path;
};

struct UninstallOption {
    std::wstring text;
    bool checked = false;
    std::vector<ProfilePath> deletions;
};

// What a product says about itself beyond files and actions. A script
// without a <profile> section gets the reference product's values.
struct Profile {
    std::wstring version;
    std::wstring folder;        // below Program Files; its last part is the product folder
    std::wstring installedKey;  // "HKEY_LOCAL_MACHINE\..."; empty: no "already installed" check
    std::wstring pendingDriver; // empty: no "unfinished uninstall" check
    bool restart = false;
    Language language = Language::kChinese;
    std::map<std::string, std::wstring> texts;  // text id -> the product's own wording
    std::optional<UninstallOption> uninstallOption;
    std::vector<ProfilePath> uninstallDeletions;
    std::wstring skin;          // packing only: a folder of replacement resources
};

struct SetupScript {
    std::wstring outputFile;
    Product product;
    bool hasProfile = false;
    Profile profile;
    std::vector<std::wstring> files;
    std::vector<int> fileLines;
    std::vector<ScriptLink> startMenu;
    std::vector<ScriptLink> desktop;
    std::vector<ScriptAction> onComplete;
    // Absent and empty differ: without the section the uninstallation
    // leaves the product's files where they are.
    std::optional<std::vector<ScriptAction>> onUninstall;
    // Run before an upgrade replaces the files of an older version.
    std::vector<ScriptAction> onUpgrade;
};

// The reference product's profile, in force when a script has none.
Profile ReferenceProfile();

}  // namespace script
