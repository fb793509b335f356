/*
 * Tests the table of contents codec against a 105-row worked example: the exact leading and
 * trailing bytes, the total size and a round trip in table order. It also covers the smallest and
 * the empty table, and damaged tables that must each yield kPackageDamaged with no rows.
 */
#include "package/toc.h"

#include <gtest/gtest.h>

#include <numeric>

namespace package {
namespace {

std::vector<TocEntry> WorkedExampleEntries() {
    // 105 rows: two named entries, then rows 2 to 104 whose sizes are derived from the index.
    std::vector<TocEntry> entries = {{0, 2543, 761, "setup.xml"}, {1, 6718, 3419, "readme.txt"}};
    for (uint32_t k = 2; k < 105; ++k) entries.push_back({k, k * 100, k * 40, "bin\\file" + std::to_string(k) + ".dat"});
    return entries;
}

TEST(Toc, EncodesTheWorkedExampleLayout) {
    const std::vector<TocEntry> entries = WorkedExampleEntries();
    const std::vector<uint8_t> toc = EncodeToc(entries);

    // Row 0 is resource 0, unpacked 2543 (0x09EF), packed 761 (0x02F9), nine name bytes, then
    // length 9. Row 1 is the same with 6718 (0x1A3E) and 3419 (0x0D5B).
    const std::vector<uint8_t> head = {
        0x00, 0x00, 0x00, 0x00, 0xEF, 0x09, 0x00, 0x00, 0xF9, 0x02, 0x00, 0x00,
        's',  'e',  't',  'u',  'p',  '.',  'x',  'm',  'l',  0x09, 0x00, 0x00, 0x00,
        0x01, 0x00, 0x00, 0x00, 0x3E, 0x1A, 0x00, 0x00, 0x5B, 0x0D, 0x00, 0x00,
        'r',  'e',  'a',  'd',  'm',  'e',  '.',  't',  'x',  't',  0x0A, 0x00, 0x00, 0x00};
    ASSERT_GE(toc.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(toc.begin(), toc.begin() + head.size()), head);

    // The count 105 is 0x69, followed by the version and the magic: 18 bytes in all.
    const std::vector<uint8_t> tail = {0x69, 0, 0, 0, '1', '.', '1', '0', '!', 'T', 'A', 'R', 'N', '_', 'S', 'F', 'X', '!'};
    EXPECT_EQ(std::vector<uint8_t>(toc.end() - tail.size(), toc.end()), tail);

    // The trailer, plus for each row three 4-byte fields, the 4-byte name length and the name.
    const size_t expected = std::accumulate(entries.begin(), entries.end(), size_t(18),
                                            [](size_t sum, const TocEntry& e) { return sum + 16 + e.name.size(); });
    EXPECT_EQ(toc.size(), expected);
}

TEST(Toc, RoundTripsInTableOrder) {
    const std::vector<TocEntry> entries = WorkedExampleEntries();
    const std::vector<uint8_t> toc = EncodeToc(entries);
    std::vector<TocEntry> decoded;
    ASSERT_EQ(DecodeToc(toc.data(), toc.size(), decoded), kSuccess);
    EXPECT_EQ(decoded, entries);
}

TEST(Toc, SmallestTableAndEmptyPackage) {
    const std::vector<uint8_t> one = EncodeToc({{7, 1, 2, "a"}});
    // 18 trailer bytes, 16 fixed row bytes and one name byte.
    EXPECT_EQ(one.size(), 18u + 16u + 1u);
    std::vector<TocEntry> decoded;
    EXPECT_EQ(DecodeToc(one.data(), one.size(), decoded), kSuccess);

    const std::vector<uint8_t> none = EncodeToc({});
    EXPECT_EQ(DecodeToc(none.data(), none.size(), decoded), kPackageEmpty);
    EXPECT_TRUE(decoded.empty());
}

std::vector<uint8_t> WithU32At(std::vector<uint8_t> toc, size_t offset, uint32_t value) {
    // Writes the value little-endian at the offset, as the codec stores it.
    for (int i = 0; i < 4; ++i) toc[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return toc;
}

TEST(Toc, DamagedTables) {
    const std::vector<uint8_t> good = EncodeToc({{0, 10, 20, "setup.xml"}, {1, 30, 40, "readme.txt"}});
    // Two rows. The count starts 18 bytes from the end, and the last row's name length sits just
    // before it.
    const size_t countAt = good.size() - 18;
    const size_t lastNameLengthAt = countAt - 4;
    auto flipped = [&](size_t offset, uint8_t value) {
        std::vector<uint8_t> toc = good;
        toc[offset] = value;
        return toc;
    };
    // The magic fills the last 10 bytes and the version the 4 before them. So size-9 is the
    // magic's T, size-11 is the version's final 0, and size-14 is its first 1. A count of 3 runs
    // out of rows. Dropping the first byte leaves the first row's resource number one byte short.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"shorter than the trailer", std::vector<uint8_t>(good.end() - 17, good.end())},
        {"magic in lower case", flipped(good.size() - 9, 't')},
        {"last magic byte", flipped(good.size() - 1, '?')},
        {"version 1.11", flipped(good.size() - 11, '1')},
        {"version with letters", flipped(good.size() - 14, 'x')},
        {"more than 256 entries", WithU32At(good, countAt, 257)},
        {"count beyond the table", WithU32At(good, countAt, 3)},
        {"name over 1000 bytes", WithU32At(good, lastNameLengthAt, 1001)},
        {"name length before the start", WithU32At(good, lastNameLengthAt, 0xFFFFFFF0u)},
        {"entry cut at the start", std::vector<uint8_t>(good.begin() + 1, good.end())},
    };
    for (const auto& [what, toc] : cases) {
        std::vector<TocEntry> decoded;
        EXPECT_EQ(DecodeToc(toc.data(), toc.size(), decoded), kPackageDamaged) << what;
        EXPECT_TRUE(decoded.empty()) << what;
    }
}

}  // namespace
}  // namespace package
