// Entry point of the Windows tests of this folder: the framework takes its
// own options, the rest (host files copied into the prefix) stays for the tests.
#include <gtest/gtest.h>

#include "setup/win/test_support.h"

int wmain(int argc, wchar_t** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SetTestArguments(std::vector<std::wstring>(argv + 1, argv + argc));
    return RUN_ALL_TESTS();
}
