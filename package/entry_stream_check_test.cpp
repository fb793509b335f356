/*
 * Runs the plausibility check over real packer output, both for empty content and for 5000 bytes.
 * Each Damage row changes one thing: a header byte, one of the table's sizes, the length, or the
 * first coded byte. Each row is applied to a freshly packed stream, so damages never add up.
 */
#include "package/entry_stream_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tools/zorpack/lzma_alone_encoder.h"

namespace {

namespace fs = std::filesystem;

// A stream as the packer writes it.
std::vector<uint8_t> Packed(const std::string& bytes) {
    // CompressFile reads from a file, so the bytes go through a temporary file that is removed
    // afterwards. The progress callback does nothing.
    const fs::path file = fs::temp_directory_path() / "zor_entry_stream_check.bin";
    std::ofstream(file, std::ios::binary) << bytes;
    // Each call reuses the same temporary file name, so these tests must not run concurrently in
    // one temp folder.
    std::vector<uint8_t> stream = zorpack::CompressFile(file, bytes.size(), [](uint64_t) {});
    fs::remove(file);
    return stream;
}

struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>& stream, uint64_t& unpacked, uint32_t& packed)> apply;
    bool plausible;
};

TEST(EntryStreamCheck, OnlyAStreamThatFitsItsTableRowPasses) {
    const Damage damages[] = {
        {"as packed", [](auto&, auto&, auto&) {}, true},
        {"properties beyond the decoder's", [](auto& s, auto&, auto&) { s[0] = 225; }, false},
        {"other known properties", [](auto& s, auto&, auto&) { s[0] = 0; }, true},
        {"a 2 GiB dictionary", [](auto& s, auto&, auto&) { s[4] = 0x80; }, false},
        {"unpacked size unlike the table's", [](auto&, auto& u, auto&) { ++u; }, false},
        {"packed size unlike the table's", [](auto&, auto&, auto& p) { --p; }, false},
        {"cut to its header", [](auto& s, auto&, auto& p) { s.resize(13), p = 13; }, false},
        {"coded data not starting as a coder does", [](auto& s, auto&, auto&) { s[13] = 1; }, false},
    };
    for (const std::string& content : {std::string(), std::string(5000, 'z')}) {
        for (const Damage& damage : damages) {
            std::vector<uint8_t> stream = Packed(content);
            uint64_t unpacked = content.size();
            uint32_t packed = static_cast<uint32_t>(stream.size());
            damage.apply(stream, unpacked, packed);
            EXPECT_EQ(package::IsPlausibleEntryStream(stream.data(), stream.size(), unpacked, packed), damage.plausible)
                << damage.name << ", " << content.size() << " bytes";
        }
    }
    // A null stream is refused before any byte is read.
    EXPECT_FALSE(package::IsPlausibleEntryStream(nullptr, 0, 0, 0));
}

TEST(EntryStreamCheck, TheSetupScriptIsNamedAsTheFileSystemCompares) {
    EXPECT_TRUE(package::IsSetupScriptEntry(L"setup.xml"));
    EXPECT_TRUE(package::IsSetupScriptEntry(L"SETUP.XML"));
    EXPECT_FALSE(package::IsSetupScriptEntry(L"readme.txt"));
    EXPECT_FALSE(package::IsSetupScriptEntry(L"setup.xml.bak"));
    // A name with a folder in front does not match; only the bare name counts.
    EXPECT_FALSE(package::IsSetupScriptEntry(L"docs\\setup.xml"));
    EXPECT_FALSE(package::IsSetupScriptEntry(L""));
}

}  // namespace
