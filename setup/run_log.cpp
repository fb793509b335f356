/*
 * Keeps one process-wide sink pointer and forwards each line to it; with none set, lines are
 * dropped.
 */
#include "setup/run_log.h"

namespace {

LogSink g_sink = nullptr;

}  // namespace

void SetLogSink(LogSink sink) { g_sink = sink; }

void LogStep(const std::wstring& line) {
    if (g_sink) g_sink(line);
}

void LogResult(const std::wstring& what, long code) {
    if (g_sink) g_sink(what + L": " + std::to_wstring(code));
}
