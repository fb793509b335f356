/*
 * Queries one service's current state with the least access each step needs. The state is written
 * only when the query succeeded, and every handle opened is closed.
 */
#include "setup/win/service_state.h"

bool QueryServiceState(const std::wstring& name, DWORD* state) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE);
    if (!manager) return false;
    bool known = false;
    if (SC_HANDLE service = OpenServiceW(manager, name.c_str(), SERVICE_QUERY_STATUS)) {
        SERVICE_STATUS status;
        if (QueryServiceStatus(service, &status)) {
            *state = status.dwCurrentState;
            known = true;
        }
        CloseServiceHandle(service);
    }
    CloseServiceHandle(manager);
    return known;
}
