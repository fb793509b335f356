/*
 * Builds module lists in memory with the record layout from module_list.h. Tests path matching,
 * the cap on the claimed count, and the buffer growth, using a fake query.
 */
#include "app/module_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace startup {
namespace {

constexpr char kDriverName[] = "zorknl.sys";

// Copies claimedCount's bytes as they lie in memory. Path bytes that are not written stay zero, so
// each short path ends with a null, and longer paths are cut at 256 bytes.
std::vector<uint8_t> ModuleList(const std::vector<std::string>& paths, uint32_t claimedCount) {
    std::vector<uint8_t> buffer(4 + paths.size() * kModuleRecordSize);
    std::memcpy(buffer.data(), &claimedCount, 4);
    for (size_t i = 0; i < paths.size(); ++i) {
        std::memcpy(buffer.data() + 4 + i * kModuleRecordSize + kModulePathOffset, paths[i].data(),
                    std::min(paths[i].size(), kModulePathSize));
    }
    return buffer;
}

std::vector<uint8_t> ModuleList(const std::vector<std::string>& paths) {
    return ModuleList(paths, static_cast<uint32_t>(paths.size()));
}

TEST(ModuleList, MatchesOnlyTheEndOfTheFullPath) {
    struct Case {
        std::string path;
        bool loaded;
    };
    // Only the end of the path counts: a trailing ".old" or a name missing its first letter fails.
    // A path of 246 + 10 = 256 bytes with no null still matches.
    const std::vector<Case> cases = {
        {"\\SystemRoot\\system32\\drivers\\zorknl.sys", true},
        {"\\??\\D:\\Any\\Folder\\ZORKNL.SYS", true},
        {"zorknl.sys", true},
        {"\\SystemRoot\\system32\\drivers\\zorknl.sys.old", false},
        {"orknl.sys", false},
        {"", false},
        {std::string(246, 'x') + "zorknl.sys", true},  // fills the whole field, no terminator
    };
    for (const Case& c : cases) {
        const auto list = ModuleList({"\\SystemRoot\\system32\\ntoskrnl.exe", c.path});
        EXPECT_EQ(ModuleListHasDriver(list.data(), list.size(), kDriverName), c.loaded) << c.path;
    }
}

TEST(ModuleList, NeverReadsPastTheBuffer) {
    // One record claims to be 1000. A size of 3 is below the 4-byte count, so the function returns
    // before reading anything.
    const auto list = ModuleList({"a.sys"}, 1000);
    EXPECT_FALSE(ModuleListHasDriver(list.data(), list.size(), kDriverName));
    EXPECT_FALSE(ModuleListHasDriver(list.data(), 3, kDriverName));
}

TEST(ModuleList, QueryDoublesTheBufferUntilItFits) {
    const auto list = ModuleList({"\\drivers\\zorknl.sys"});
    std::vector<uint32_t> sizes;
    const bool loaded = IsDriverLoaded(
        [&](void* buffer, uint32_t size) {
            sizes.push_back(size);
            // Sizes below 0x20000 are answered as too small, so the query must see exactly three
            // sizes.
            if (size < 0x20000) return kStatusInfoLengthMismatch;
            std::memcpy(buffer, list.data(), list.size());
            return kStatusSuccess;
        },
        kDriverName);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(sizes, (std::vector<uint32_t>{0x8000, 0x10000, 0x20000}));
}

TEST(ModuleList, AnyOtherFailureCountsAsNotLoaded) {
    int calls = 0;
    // Any status other than success or length mismatch ends the loop after one call.
    EXPECT_FALSE(IsDriverLoaded([&](void*, uint32_t) { ++calls; return 0xC0000022u; }, kDriverName));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace startup
