/*
 * Provides ScriptAction::Get and builds the reference product's profile, which the model carries
 * when a script has no <profile> section.
 */
#include "setup/script/setup_script.h"

namespace script {

std::wstring ScriptAction::Get(const char* name) const {
    const auto found = attributes.find(name);
    // An absent attribute and an empty one both read as empty text; Has tells them apart.
    return found == attributes.end() ? std::wstring() : found->second;
}

// Builds a new Profile on every call and returns it by value, so callers may change their own
// copy.
Profile ReferenceProfile() {
    Profile profile;
    profile.folder = L"Velmora\\Velmora AntiVirus Technology Preview";
    profile.installedKey = L"HKEY_LOCAL_MACHINE\\Software\\Velmora\\Velmora AntiVirus Technology Preview";
    profile.pendingDriver = L"zorknl.sys";
    profile.restart = true;
    profile.language = Language::kChinese;
    UninstallOption quarantine;
    quarantine.text = L"删除病毒隔离系统中的文件";
    quarantine.checked = true;
    quarantine.deletions.push_back({ProfilePath::Kind::kFolder, L"%SYSTEMDRIVE%\\Zelcrecycle"});
    profile.uninstallOption = quarantine;
    profile.uninstallDeletions.push_back({ProfilePath::Kind::kFile, L"%LOCALAPPDATA%\\Velmora\\Zorscan\\zelwscx.ini"});
    return profile;
}

}  // namespace script
