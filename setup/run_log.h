// The run's log, for the administrator who reads it after an unattended
// run. One process-wide sink that does nothing until the program installs
// one (/log:"FILE"); every step reports through LogStep and never learns
// where the line goes. Writing a line cannot fail the run.
#pragma once

#include <string>

using LogSink = void (*)(const std::wstring& line);

// nullptr puts the log back to doing nothing.
void SetLogSink(LogSink sink);

void LogStep(const std::wstring& line);

// "<what>: <code>", the form every step with a result code logs.
void LogResult(const std::wstring& what, long code);
