// Restarts the computer: enables the shutdown privilege for this process
// and asks the system to reboot. Returns nonzero when the request was
// accepted; every failure returns 0 quietly.
#pragma once

int Reboot();

// The one-shot runs and the start-up prompt call the restart through this
// seam, so that tests never restart anything.
using RebootFunction = int (*)();
