#include "setup/win/uninstall_engine.h"

#include <shellapi.h>
#include <shlobj.h>

#include "setup/win/folder_guard.h"
#include "setup/win/message_pump.h"
#include "setup/win/paths.h"
#include "setup/win/recursive_delete.h"
#include "setup/win/registry.h"
#include "setup/win/script_actions.h"
#include "setup/win/setup_script.h"

namespace {

void StepCallback(void* progressBar) { PumpAndStep(static_cast<HWND>(progressBar)); }

// Only the innermost sub-folder named by the link goes, and only when empty.
void RemoveShortcuts(const TiXmlElement* section, int folderId, HWND owner) {
    if (!section) return;
    const std::wstring folder = ShellFolder(folderId, owner);
    if (folder.empty()) return;  // never a deletion at the root of the current drive
    for (const TiXmlElement* link = section->FirstChildElement(); link; link = link->NextSiblingElement()) {
        std::wstring name;
        if (!ReadAttribute(*link, "name", name)) continue;
        const std::wstring shortcut = folder + L"\\" + name;
        if (GetFileAttributesW(shortcut.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        SetFileAttributesW(shortcut.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(shortcut.c_str());
        const size_t separator = name.rfind(L'\\');
        if (separator != std::wstring::npos) RemoveDirectoryW((folder + L"\\" + name.substr(0, separator)).c_str());
    }
}

void RemoveUninstallRegistration(const TiXmlElement* product) {
    std::wstring name;
    if (!product || !ReadAttribute(*product, "name", name)) return;
    HKEY uninstall = nullptr;
    if (OpenKeyForWriting(HKEY_LOCAL_MACHINE, kUninstallKey, &uninstall) != ERROR_SUCCESS) return;
    RegDeleteKeyW(uninstall, name.c_str());
    RegCloseKey(uninstall);
}

void DeleteRegistryEntry(const TiXmlElement& element) {
    std::wstring keyPath, name;
    if (!ReadAttribute(element, "key", keyPath)) return;
    HKEY root = SplitRootKey(keyPath);
    if (ReadAttribute(element, "name", name)) {
        DeleteValue(root, keyPath, name);
    } else {
        DeleteKeyTree(root, keyPath);
    }
}

void OpenDocument(const TiXmlElement& element) {
    std::wstring path;
    if (ReadAttribute(element, "path", path)) ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOW);
}

void RunPreRemovalActions(const TiXmlElement& section, const std::wstring& installFolder) {
    for (const TiXmlElement* action = section.FirstChildElement(); action; action = action->NextSiblingElement()) {
        if (IsAction(*action, "run")) {
            RunScriptCommand(*action, installFolder, false);
        } else if (IsAction(*action, "shellexec")) {
            OpenDocument(*action);
        } else if (IsAction(*action, "deletereg")) {
            DeleteRegistryEntry(*action);
        }
    }
}

void RemoveQuarantine(bool deleteQuarantineFolder, HWND owner) {
    std::wstring settings = ShellFolder(CSIDL_LOCAL_APPDATA, owner);
    AppendPath(settings, L"Velmora\\Zorscan");
    AppendPath(settings, L"zelwscx.ini");
    DeleteFileW(settings.c_str());
    if (!deleteQuarantineFolder) return;
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring quarantine = std::wstring(1, system[0]) + L":\\Zelcrecycle";
    RecursiveDelete(quarantine, nullptr, nullptr);
}

}  // namespace

bool Uninstall(IEngineHost& host) {
    const std::wstring installFolder = host.InstallFolder();
    HWND owner = host.Window();
    HWND progressBar = host.ProgressBar();
    bool restartNeeded = false;
    CSetupScript script;
    // An uninstaller found in a folder the product cannot own (the Desktop
    // beside a planted setup.xml) acts on nothing.
    if (IsFolderAllowed(installFolder) && script.Load(installFolder)) {
        PumpAndStep(progressBar);
        RemoveShortcuts(script.Section("startmenu"), CSIDL_PROGRAMS, owner);
        PumpAndStep(progressBar);
        RemoveShortcuts(script.Section("desktoplink"), CSIDL_DESKTOP, owner);
        PumpAndStep(progressBar);
        RemoveUninstallRegistration(script.Section("product"));
        if (const TiXmlElement* actions = script.Section("onuninstall")) {
            PumpAndStep(progressBar);
            RunPreRemovalActions(*actions, installFolder);
            RemoveQuarantine(host.DeleteQuarantineChecked(), owner);
            RecursiveDelete(installFolder, StepCallback, progressBar);
            restartNeeded = true;
        }
    }
    host.CloseDialog();
    return restartNeeded;
}
