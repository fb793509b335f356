/*
 * Checks ExitCodeOf on single flags and on combinations, where the flag that ExitCodeOf tests
 * first must win.
 */
#include "app/exit_code.h"

#include <gtest/gtest.h>

namespace {

TEST(ExitCode, OutcomesAndTheirPrecedence) {
    struct Case {
        const char* outcome;
        RunState state;
        int expected;
    };
    // Builds a default RunState and applies one setter lambda, so each row names only the flags it
    // sets.
    const auto with = [](void (*set)(RunState&)) {
        RunState state;
        set(state);
        return state;
    };
    // The combined rows pin precedence: failed is tested before cancelled and restartPending, so
    // both pairs give kExitFailed.
    const Case cases[] = {
        {"nothing recorded", RunState(), kExitSuccess},
        // An uninstallation whose files went still succeeded; only the product's restart counts.
        {"files removed, no restart asked", with([](RunState& s) { s.restartNeeded = true; }), kExitSuccess},
        {"restart asked, not done", with([](RunState& s) { s.restartPending = true; }), kExitRestartNeeded},
        {"cancelled", with([](RunState& s) { s.cancelled = true; }), kExitCancelled},
        {"failed", with([](RunState& s) { s.failed = true; }), kExitFailed},
        {"failed, then cancelled", with([](RunState& s) { s.failed = s.cancelled = true; }), kExitFailed},
        {"failed with a restart pending", with([](RunState& s) { s.failed = s.restartPending = true; }), kExitFailed},
        {"already installed", with([](RunState& s) { s.alreadyInstalled = true; }), kExitAlreadyInstalled},
        {"another instance", with([](RunState& s) { s.anotherInstance = true; }), kExitAnotherInstance},
    };
    // The outcome text goes into each failure message so that a failing row can be told apart.
    for (const Case& c : cases) EXPECT_EQ(ExitCodeOf(c.state), c.expected) << c.outcome;
}

}  // namespace
