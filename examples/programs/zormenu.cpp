// zormenu.dll: the demo product's shell-menu library. The setup script calls
// its two exports by name ("zormenu.dll RegZorMenu"); each leaves one line in
// the action log. Plain C exports keep the names undecorated.
#include "examples/programs/action_log.h"

namespace {

constexpr wchar_t kProgramName[] = L"zormenu.dll";

}  // namespace

extern "C" __declspec(dllexport) void RegZorMenu() {
    LogAction(kProgramName, L"RegZorMenu", ActionEvent::kStart);
}

extern "C" __declspec(dllexport) void UnRegZorMenu() {
    LogAction(kProgramName, L"UnRegZorMenu", ActionEvent::kStart);
}
