// Registry writes and deletions by key path. The caller owns and closes the
// keys it gets; every call fails quietly, and a null root (an unknown root
// name) makes every one of them fail without touching the registry.
#pragma once

#include <windows.h>

#include <string>

// KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, without a view flag: a
// 32-bit build addresses the 32-bit view on 64-bit Windows.
constexpr REGSAM kRegistryWriteAccess = 0x2001F;

// "HKEY_LOCAL_MACHINE\Sub\Key" (root name in any case) gives the root and
// leaves "Sub\Key" in |keyPath|; another root name gives nullptr and leaves
// |keyPath| unchanged.
HKEY SplitRootKey(std::wstring& keyPath);

LONG CreateKeyForWriting(HKEY root, const std::wstring& subKey, HKEY* key);
LONG OpenKeyForWriting(HKEY root, const std::wstring& subKey, HKEY* key);

// REG_SZ (or |type| REG_EXPAND_SZ) with its terminator.
bool SetStringValue(HKEY key, const std::wstring& name, const std::wstring& text, DWORD type = REG_SZ);
bool SetDwordValue(HKEY key, const std::wstring& name, DWORD data);

// Both deletions return the platform's result code (for the run's log).
LONG DeleteValue(HKEY root, const std::wstring& subKey, const std::wstring& name);

// The key with all its sub-keys and values.
// Mend: a sub-key that is empty or only backslashes names the root itself and
// is refused, so that a script line naming only a root never empties a hive.
LONG DeleteKeyTree(HKEY root, const std::wstring& subKey);
