// The demo programs' shared trace: one UTF-8 line per event, appended to
// %ProgramData%\ZorDemo\actions.log, so tests can see which actions ran, in
// what order and with what waits. Writing is best effort: a failure is ignored.
#pragma once

#include <string>

enum class ActionEvent { kStart, kEnd };

// The log file; its folder may not exist yet.
std::wstring ActionLogPath();

// Appends "<program> <arguments> <event>\n"; empty arguments leave out their
// field, so the first word is the program, the last the event, and what
// stands between them the arguments.
void LogAction(const std::wstring& program, const std::wstring& arguments, ActionEvent event);
