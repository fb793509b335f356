// One look at a service's state through the local service control manager.
// Holds no handles between calls; any failure (no manager, no such service,
// no access) is a plain false.
#pragma once

#include <windows.h>

#include <string>

// The platform's state number (SERVICE_STOPPED, SERVICE_RUNNING, ...).
bool QueryServiceState(const std::wstring& name, DWORD* state);
