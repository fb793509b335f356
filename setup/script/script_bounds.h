// What a setup script may name: the limits that keep an elevated installer
// and its uninstaller inside what the product owns. Each check returns an
// empty text when the value is within bounds, else one line saying why not.
// The packer refuses such a script; the program refuses the element again,
// since an installed script may have been edited since.
#pragma once

#include <string>

namespace script {

// A shortcut name below its shell folder: a plain relative path ending in
// ".lnk" (no "..", root, drive, stream or device name).
std::string CheckLinkName(const std::wstring& name);

// A link's or run's file inside the installation folder, same rules.
std::string CheckInstalledFile(const std::wstring& file);

enum class KeyUse {
    kValue,       // a value is written into or deleted from the key
    kWholeTree,   // the key goes with everything below it
};

// "HKEY_LOCAL_MACHINE\SOFTWARE\Maker\Product": a known hive, and at least
// two levels below its SOFTWARE or SYSTEM key (Wow6432Node counts as
// SOFTWARE). A whole tree may also not be one of the keys many products share.
std::string CheckRegistryKey(const std::wstring& key, KeyUse use);

// The product name is the uninstall entry's key name.
std::string CheckProductName(const std::wstring& name);

// A folder below Program Files: "Maker\Product", plain relative parts.
std::string CheckProductFolder(const std::wstring& folder);

// %LOCALAPPDATA%, %APPDATA%, %PROGRAMDATA% or %SYSTEMDRIVE%, then a plain
// relative path. The folder guard judges the expanded path again at run time.
std::string CheckProfilePath(const std::wstring& path);

// A kernel driver's file name, "name.sys".
std::string CheckDriverName(const std::wstring& name);

// Dotted numbers, one to four parts: "2.1.0".
std::string CheckVersion(const std::wstring& version);

}  // namespace script
