#include "setup/win/install_engine.h"

#include <commctrl.h>
#include <shlobj.h>

#include "setup/win/message_pump.h"
#include "setup/win/paths.h"
#include "setup/win/registry.h"
#include "setup/win/run_command.h"
#include "setup/win/script_actions.h"
#include "setup/win/setup_script.h"
#include "setup/win/shortcut.h"
#include "ui/extraction_failure_text.h"

namespace {

constexpr int kProgressPerEntry = 10;

int OnExtractProgress(uint32_t code, const PackageEntry&, void* userData) {
    HWND progressBar = static_cast<IEngineHost*>(userData)->ProgressBar();
    PumpMessages();
    if (code == package::kAfterEntry) SendMessageW(progressBar, PBM_STEPIT, 0, 0);
    return 0;
}

void CreateShortcuts(const TiXmlElement* section, int folderId, IEngineHost& host) {
    if (!section) return;
    const std::wstring folder = ShellFolder(folderId, host.Window());
    if (folder.empty()) return;  // never a shortcut at the root of the current drive
    const std::wstring installFolder = host.InstallFolder();
    for (const TiXmlElement* link = section->FirstChildElement(); link; link = link->NextSiblingElement()) {
        std::wstring name, file;
        if (!ReadAttribute(*link, "name", name)) continue;
        ReadAttribute(*link, "file", file);
        const LinkTarget target = SplitLinkFile(file);
        const std::wstring targetPath = installFolder + L"\\" + target.file;
        CreateShortcut(targetPath, target.hasArguments ? &target.arguments : nullptr, folder + L"\\" + name);
    }
}

void WriteUninstallRegistration(const TiXmlElement* product, const std::wstring& installFolder) {
    std::wstring name, url, publisher;
    if (!product || !ReadAttribute(*product, "name", name) || !ReadAttribute(*product, "url", url) ||
        !ReadAttribute(*product, "publish", publisher)) {
        return;
    }
    HKEY key = nullptr;
    if (CreateKeyForWriting(HKEY_LOCAL_MACHINE, kUninstallKey + name, &key) != ERROR_SUCCESS) return;
    const std::wstring uninstaller = installFolder + L"\\zoruninstall.exe";
    SetStringValue(key, L"DisplayIcon", uninstaller);
    SetStringValue(key, L"DisplayName", name);
    SetStringValue(key, L"HelpLink", url);
    SetStringValue(key, L"Publisher", publisher);
    // Quoted, so that a folder with spaces can never start another program.
    SetStringValue(key, L"UninstallString", L"\"" + uninstaller + L"\" /uninstall");
    RegCloseKey(key);
}

void AddRegistryValue(const TiXmlElement& element, const std::wstring& installFolder) {
    std::wstring keyPath, name, value;
    if (!ReadAttribute(element, "key", keyPath) || !ReadAttribute(element, "name", name) ||
        !ReadAttribute(element, "value", value)) {
        return;
    }
    HKEY root = SplitRootKey(keyPath);
    HKEY key = nullptr;
    if (CreateKeyForWriting(root, keyPath, &key) != ERROR_SUCCESS) return;
    std::wstring path = installFolder;
    AppendPath(path, value);
    SetStringValue(key, name, L"\"" + path + L"\"");
    RegCloseKey(key);
}

void RunPostInstallActions(const TiXmlElement* section, const std::wstring& installFolder, bool hiddenMode) {
    if (!section) return;
    for (const TiXmlElement* action = section->FirstChildElement(); action; action = action->NextSiblingElement()) {
        if (IsAction(*action, "run")) {
            RunScriptCommand(*action, installFolder, hiddenMode);
        } else if (IsAction(*action, "addreg")) {
            AddRegistryValue(*action, installFolder);
        }
    }
}

}  // namespace

void RunPostInstallSteps(IEngineHost& host, bool hiddenMode) {
    const std::wstring installFolder = host.InstallFolder();
    CSetupScript script;
    if (!script.Load(installFolder)) return;
    CreateShortcuts(script.Section("startmenu"), CSIDL_PROGRAMS, host);
    CreateShortcuts(script.Section("desktoplink"), CSIDL_DESKTOP, host);
    WriteUninstallRegistration(script.Section("product"), installFolder);
    RunPostInstallActions(script.Section("oncomplete"), installFolder, hiddenMode);
}

void Install(IEngineHost& host, CSelfExtractor& reader, bool hiddenMode, PromptFunction prompt) {
    SendMessageW(host.ProgressBar(), PBM_SETRANGE, 0, MAKELPARAM(0, kProgressPerEntry * reader.EntryCount()));
    if (reader.ExtractAll(host.InstallFolder(), OnExtractProgress, &host) == package::kSuccess) {
        RunPostInstallSteps(host, hiddenMode);
    } else {
        const ExtractFailure& failure = reader.LastFailure();
        prompt(ui::ExtractionFailureText(failure.problem, failure.target), host.Window(), false);
    }
    host.CloseDialog();
}
