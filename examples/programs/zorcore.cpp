// zorcore.exe: the demo product's core, driven by the setup script's switches.
// Every run logs its start and end; the product switches add and remove the
// product key, and the slow ones last long enough for a caller's wait to show.
#include <windows.h>

#include "examples/programs/action_log.h"

namespace {

constexpr wchar_t kProgramName[] = L"zorcore.exe";
// No registry view flag: a 32-bit program on 64-bit Windows lands below
// Wow6432Node, which is why the setup script removes both forms.
constexpr wchar_t kProductKey[] = L"Software\\Velmora\\Velmora AntiVirus Technology Preview";
constexpr wchar_t kVersionName[] = L"Version";
constexpr wchar_t kVersion[] = L"0.1";
constexpr DWORD kSlowStepMs = 1500;

void InstallProduct() {
    HKEY key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return;
    }
    RegSetValueExW(key, kVersionName, 0, REG_SZ, reinterpret_cast<const BYTE*>(kVersion), sizeof(kVersion));
    RegCloseKey(key);
}

void UninstallProduct() { RegDeleteKeyW(HKEY_LOCAL_MACHINE, kProductKey); }

void SlowStep() { Sleep(kSlowStepMs); }

struct Switch {
    const wchar_t* name;
    void (*action)();
};

// "-start" and "-stop" only leave their trace: the demo has no service.
constexpr Switch kSwitches[] = {
    {L"-installproduct", InstallProduct},
    {L"-install", SlowStep},
    {L"-uninstall", SlowStep},
    {L"-uninstallproduct", UninstallProduct},
};

void RunSwitch(const wchar_t* arguments) {
    for (const Switch& candidate : kSwitches) {
        if (lstrcmpiW(arguments, candidate.name) == 0) candidate.action();
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    LogAction(kProgramName, arguments, ActionEvent::kStart);
    RunSwitch(arguments);
    LogAction(kProgramName, arguments, ActionEvent::kEnd);
    return 0;
}
