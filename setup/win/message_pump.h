// Long work runs on the window's own thread; these keep the window alive by
// dispatching whatever is queued at fixed points of that work.
#pragma once

#include <windows.h>

void PumpMessages();
