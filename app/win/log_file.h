// The file behind /log:"FILE": plain UTF-8, one time-stamped line per step,
// written through at once so that a run that dies still leaves its steps.
// Without the switch no file is made. A file that cannot be made leaves the
// run without a log; the run itself goes on.
#pragma once

#include <string>

// Replaces |path| (absolute) and sends the run's log there.
bool StartLogFile(const std::wstring& path);
void StopLogFile();
