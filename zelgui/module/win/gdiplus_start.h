// Starts GDI+ once per process, under a lock; it stays started until exit.
// Returns false when GDI+ cannot start (every later decode then fails).
#pragma once

namespace ZelGui {

bool EnsureGdiplusStarted();

}  // namespace ZelGui
