#include "setup/win/shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "package/win/folder_tree.h"
#include "setup/win/paths.h"

namespace {

void SaveShellLink(const std::wstring& target, const std::wstring* arguments, const std::wstring& shortcutPath) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        return;
    }
    link->SetPath(target.c_str());
    if (arguments) link->SetArguments(arguments->c_str());
    link->SetShowCmd(SW_SHOW);
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        file->Save(shortcutPath.c_str(), TRUE);
        file->Release();
    }
    link->Release();
}

}  // namespace

void CreateShortcut(const std::wstring& target, const std::wstring* arguments, const std::wstring& shortcutPath) {
    const std::wstring path = CleanUpPath(shortcutPath);
    CreateFolderTree(ParentFolder(path));
    if (FAILED(CoInitialize(nullptr))) return;
    SaveShellLink(target, arguments, path);
    CoUninitialize();
}
