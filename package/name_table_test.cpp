/*
 * Tests the name table codec: the byte layout of an encoded table, a round trip of multi-byte,
 * backslashed and empty names, and the refusal of each malformed buffer with the output emptied.
 */
#include "package/name_table.h"

#include <gtest/gtest.h>

#include "package/package_format.h"

namespace package {
namespace {

// The last name is empty, so a zero length with no bytes must survive the round trip too.
const std::vector<std::string> kNames = {"setup.xml", "readme.txt", "Caf\xC3\xA9.txt",
                                         "\xE6\x96\x87\xE6\xA1\xA3\\\xE4\xBD\xBF.txt", ""};

TEST(NameTable, RoundTripsAndHasTheDocumentedLayout) {
    const std::vector<uint8_t> table = EncodeNameTable(kNames);
    // The magic, count 5, then the first name's length 9 and its bytes, all little-endian.
    const std::vector<uint8_t> head = {'N', 'A', 'M', '1', 5, 0, 0, 0, 9, 0, 0, 0, 's', 'e', 't', 'u', 'p', '.', 'x', 'm', 'l'};
    ASSERT_GE(table.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(table.begin(), table.begin() + head.size()), head);
    std::vector<std::string> decoded;
    ASSERT_TRUE(DecodeNameTable(table.data(), table.size(), decoded));
    EXPECT_EQ(decoded, kNames);
}

TEST(NameTable, AnythingButOneWholeTableIsRefused) {
    const std::vector<uint8_t> good = EncodeNameTable(kNames);
    std::vector<uint8_t> tooMany = EncodeNameTable(std::vector<std::string>(kMaxEntries + 1, "a"));
    std::vector<uint8_t> hugeLength = good;
    // Offsets 8 to 11 hold the first name's length, right after the 8-byte header.
    hugeLength[8] = 0xFF, hugeLength[9] = 0xFF, hugeLength[10] = 0xFF, hugeLength[11] = 0xFF;
    std::vector<uint8_t> longName = EncodeNameTable({std::string(kMaxUtf8NameBytes + 1, 'n')});
    std::vector<uint8_t> wrongMagic = good;
    wrongMagic[3] = '2';
    std::vector<uint8_t> extra = good;
    extra.push_back(0);
    // In order: empty, one byte short, one extra byte, magic NAM2, 257 names, a first length of
    // 0xFFFFFFFF, a 1501-byte name, and a buffer cut inside the count.
    const std::vector<std::vector<uint8_t>> cases = {
        {},         std::vector<uint8_t>(good.begin(), good.end() - 1), extra, wrongMagic, tooMany, hugeLength,
        longName,   std::vector<uint8_t>(good.begin(), good.begin() + 6)};
    for (size_t k = 0; k < cases.size(); ++k) {
        // The stale entry shows that a refused decode empties the vector.
        std::vector<std::string> decoded = {"stale"};
        EXPECT_FALSE(DecodeNameTable(cases[k].data(), cases[k].size(), decoded)) << "case " << k;
        EXPECT_TRUE(decoded.empty()) << "case " << k;
    }
}

}  // namespace
}  // namespace package
