/*
 * Writes a .lnk file. CreateShortcut cleans up the path, makes its folder tree and brackets
 * SaveShellLink with CoInitialize and CoUninitialize. SaveShellLink fills a shell-link object and
 * saves it through IPersistFile.
 */
#include "setup/win/shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "package/win/folder_tree.h"
#include "setup/win/paths.h"

namespace {

HRESULT SaveShellLink(const std::wstring& target, const std::wstring* arguments, const std::wstring& shortcutPath) {
    IShellLinkW* link = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      reinterpret_cast<void**>(&link));
    // The returned HRESULT comes from creation, the interface query and Save; the setters in
    // between do not change it.
    if (FAILED(result)) return result;
    link->SetPath(target.c_str());
    if (arguments) link->SetArguments(arguments->c_str());
    link->SetShowCmd(SW_SHOW);
    IPersistFile* file = nullptr;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result)) {
        result = file->Save(shortcutPath.c_str(), TRUE);
        file->Release();
    }
    link->Release();
    return result;
}

}  // namespace

long CreateShortcut(const std::wstring& target, const std::wstring* arguments, const std::wstring& shortcutPath) {
    const std::wstring path = CleanUpPath(shortcutPath);
    CreateFolderTree(ParentFolder(path));
    HRESULT result = CoInitialize(nullptr);
    // CoInitialize also succeeds with S_FALSE when COM is already initialised on the thread;
    // CoUninitialize balances either success.
    if (FAILED(result)) return result;
    result = SaveShellLink(target, arguments, path);
    CoUninitialize();
    return result;
}
