// The uninstallation: follows the installed setup script backwards
// (shortcuts, registration, pre-removal actions), removes the product's
// files and the installation folder. Single failures are passed over; what
// is in use stays for the self-removal after the program has ended.
#pragma once

#include "setup/win/engine_host.h"

// Returns true when files were removed and a restart should be offered.
// Ends by closing the dialog, whatever happened.
bool Uninstall(IEngineHost& host);
