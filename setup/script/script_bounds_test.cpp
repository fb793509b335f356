/*
 * Table tests of the script bounds; each row names a value and whether its check should return an
 * empty message.
 */
#include "setup/script/script_bounds.h"

#include <gtest/gtest.h>

namespace script {
namespace {

// The Run key may take a value but may not be deleted whole. A key one level below Services
// passes, since only exact shared keys are refused. HKEY_USERS, HARDWARE, a doubled backslash and
// keys too near SOFTWARE or SYSTEM are refused. HKEY_CLASSES_ROOT\.ext needs only one part below
// it.
TEST(ScriptBounds, RegistryKeys) {
    struct Case {
        const wchar_t* key;
        KeyUse use;
        bool allowed;
    };
    const Case cases[] = {
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora\\Velmora AntiVirus Technology Preview", KeyUse::kWholeTree, true},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Velmora\\Product", KeyUse::kWholeTree, true},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", KeyUse::kValue, true},
        {L"hkey_current_user\\software\\Quill\\Note", KeyUse::kWholeTree, true},
        {L"HKEY_CLASSES_ROOT\\.qnote", KeyUse::kWholeTree, true},
        {L"HKEY_LOCAL_MACHINE", KeyUse::kValue, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Velmora", KeyUse::kWholeTree, false},
        {L"HKEY_CURRENT_USER\\Software", KeyUse::kValue, false},
        {L"HKEY_LOCAL_MACHINE\\SYSTEM", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\zorcore", KeyUse::kWholeTree, true},
        {L"HKEY_LOCAL_MACHINE\\HARDWARE\\A\\B", KeyUse::kValue, false},
        {L"HKEY_CLASSES_ROOT", KeyUse::kWholeTree, false},
        {L"HKEY_CLASSES_ROOT\\CLSID", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", KeyUse::kWholeTree, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", KeyUse::kWholeTree, false},
        {L"HKEY_USERS\\.DEFAULT\\Software\\A\\B", KeyUse::kValue, false},
        {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\\\A\\B", KeyUse::kValue, false},
    };
    for (const Case& c : cases) {
        // On failure the message carries the key's length, which tells the failing row apart.
        EXPECT_EQ(CheckRegistryKey(c.key, c.use).empty(), c.allowed) << std::wstring(c.key).size();
    }
}

// Name and path rows share one table through a pointer to each check; every check takes a wide
// string and returns its message.
TEST(ScriptBounds, NamesAndPaths) {
    struct Case {
        std::string (*check)(const std::wstring&);
        const wchar_t* value;
        bool allowed;
    };
    // Non-ASCII names and a lowercase root pass. The refusals cover climbing out with "..", a
    // drive, a leading backslash, a stream suffix, a device name, a wrong extension, an unknown or
    // missing root, and a bare root. They also cover a folder in a driver name, and a trailing
    // dot, five parts, a letter or a part above 65535 in a version.
    const Case cases[] = {
        {CheckLinkName, L"Korvane 技术预览版\\卸载 Korvane.lnk", true},
        {CheckLinkName, L"..\\..\\Windows\\evil.lnk", false},
        {CheckLinkName, L"C:\\evil.lnk", false},
        {CheckLinkName, L"\\evil.lnk", false},
        {CheckLinkName, L"a.lnk:stream", false},
        {CheckLinkName, L"CON.lnk", false},
        {CheckLinkName, L"Notes.exe", false},
        {CheckInstalledFile, L"bin\\q.exe", true},
        {CheckInstalledFile, L"..\\q.exe", false},
        {CheckProductName, L"Korvane 技术预览版", true},
        {CheckProductName, L"", false},
        {CheckProductName, L"A\\B", false},
        {CheckProductFolder, L"Quill Labs\\Quillnote", true},
        {CheckProductFolder, L"C:\\Quill", false},
        {CheckProductFolder, L"..\\Quill", false},
        {CheckProfilePath, L"%LOCALAPPDATA%\\Velmora\\Zorscan\\zelwscx.ini", true},
        {CheckProfilePath, L"%systemdrive%\\Zelcrecycle", true},
        {CheckProfilePath, L"%SYSTEMDRIVE%\\", false},
        {CheckProfilePath, L"%SYSTEMDRIVE%\\..\\Windows", false},
        {CheckProfilePath, L"%USERPROFILE%\\Documents", false},
        {CheckProfilePath, L"C:\\Zelcrecycle", false},
        {CheckDriverName, L"zorknl.sys", true},
        {CheckDriverName, L"drivers\\zorknl.sys", false},
        {CheckVersion, L"2.10.0.7", true},
        {CheckVersion, L"2", true},
        {CheckVersion, L"2.", false},
        {CheckVersion, L"1.2.3.4.5", false},
        {CheckVersion, L"v2", false},
        {CheckVersion, L"70000.1", false},
    };
    // The check runs a second time to print its message when the row fails.
    for (const Case& c : cases) EXPECT_EQ(c.check(c.value).empty(), c.allowed) << c.check(c.value);
}

}  // namespace
}  // namespace script
