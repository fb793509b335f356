/*
 * Wraps the registry calls the installer uses on keys named by text. SplitRootKey turns a leading
 * root name into one of three predefined handles and strips it from the text. The create, open and
 * delete calls take that handle and return the platform's result codes, and a null handle fails
 * before any registry call is made. Values are written into a key that is already open.
 */
#include "setup/win/registry.h"

#include <shlwapi.h>

namespace {

// Checked at compile time so that the header's bare number stays equal to the flags it stands for.
static_assert(kRegistryWriteAccess == (KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE), "write access of the installer");

struct RootName {
    const wchar_t* name;
    HKEY key;
};

const RootName kRootNames[] = {
    {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
};

// True for "" and for "\\\\": find_first_not_of finds no other character in either.
bool NamesRootItself(const std::wstring& subKey) { return subKey.find_first_not_of(L'\\') == std::wstring::npos; }

}  // namespace

HKEY SplitRootKey(std::wstring& keyPath) {
    // The root name must be followed by a backslash, so HKEY_LOCAL_MACHINE alone is not split.
    const size_t backslash = keyPath.find(L'\\');
    if (backslash == std::wstring::npos) return nullptr;
    const std::wstring rootName = keyPath.substr(0, backslash);
    for (const RootName& root : kRootNames) {
        // An ordinal comparison with ignore-case TRUE, so hkey_current_user matches. The whole
        // text before the backslash must match, so HKEY_LOCAL_MACHINE2 does not.
        if (CompareStringOrdinal(rootName.c_str(), -1, root.name, -1, TRUE) == CSTR_EQUAL) {
            // The name and its backslash are erased only on a match; "HKEY_CURRENT_USER\\" leaves
            // an empty sub-key.
            keyPath.erase(0, backslash + 1);
            return root.key;
        }
    }
    return nullptr;
}

LONG CreateKeyForWriting(HKEY root, const std::wstring& subKey, HKEY* key) {
    if (!root) return ERROR_INVALID_HANDLE;
    return RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, kRegistryWriteAccess, nullptr,
                           key, nullptr);
}

LONG OpenKeyForWriting(HKEY root, const std::wstring& subKey, HKEY* key) {
    if (!root) return ERROR_INVALID_HANDLE;
    return RegOpenKeyExW(root, subKey.c_str(), 0, kRegistryWriteAccess, key);
}

bool SetStringValue(HKEY key, const std::wstring& name, const std::wstring& text, DWORD type) {
    if (!key) return false;
    // Counts the terminator: "ab" is (2 + 1) * 2 = 6 bytes.
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool SetDwordValue(HKEY key, const std::wstring& name, DWORD data) {
    return key && RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                                 sizeof data) == ERROR_SUCCESS;
}

// A key that cannot be opened with write access returns the open's code, and the value deletion is
// never tried.
LONG DeleteValue(HKEY root, const std::wstring& subKey, const std::wstring& name) {
    HKEY key = nullptr;
    const LONG opened = OpenKeyForWriting(root, subKey, &key);
    if (opened != ERROR_SUCCESS) return opened;
    const LONG result = RegDeleteValueW(key, name.c_str());
    RegCloseKey(key);
    return result;
}

LONG DeleteKeyTree(HKEY root, const std::wstring& subKey) {
    if (!root || NamesRootItself(subKey)) return ERROR_INVALID_PARAMETER;
    return SHDeleteKeyW(root, subKey.c_str());
}
