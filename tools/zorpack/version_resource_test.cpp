/*
 * Checks ParseVersionNumbers against a table of version texts. It then reads a built resource back
 * with BlockReader, which walks the block tree on its own terms and collects text and binary
 * values keyed by their path. The assertions compare those maps with the facts passed in.
 */
#include "tools/zorpack/version_resource.h"

#include <gtest/gtest.h>

#include <map>

namespace zorpack {
namespace {

TEST(VersionNumbers, LeadingNumbersOfTheVersionText) {
    struct Case {
        const char* text;
        std::vector<uint16_t> numbers;
    };
    // Parts that are not parsed stay zero because the array starts zeroed. A part over 65535 stops
    // the parse before it is stored, so "70000.1" gives all zeros.
    const std::vector<Case> cases = {
        {"2.1.0", {2, 1, 0, 0}},        {"2.1.0-beta", {2, 1, 0, 0}}, {"10.0.19041.1", {10, 0, 19041, 1}},
        {"1.2.3.4.5", {1, 2, 3, 4}},    {"65535.7", {65535, 7, 0, 0}}, {"70000.1", {0, 0, 0, 0}},
        {"1.99999999999.2", {1, 0, 0, 0}}, {"v2", {0, 0, 0, 0}},        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        uint16_t numbers[4] = {};
        ParseVersionNumbers(c.text, numbers);
        EXPECT_EQ(std::vector<uint16_t>(numbers, numbers + 4), c.numbers) << c.text;
    }
}

// Walks the block tree as the layout defines it: length, value length,
// type, key, padding to four, value, padding, children up to the length.
class BlockReader {
public:
    explicit BlockReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    // Reads the block at |start| and recurses into its children. An ASSERT failing here returns
    // from this call only.
    void Walk(size_t start, const std::string& path) {
        const size_t length = U16(start), valueLength = U16(start + 2), type = U16(start + 4);
        ASSERT_LE(start + length, m_bytes.size()) << path;
        size_t offset = start + 6;
        std::u16string key;
        for (; U16(offset) != 0; offset += 2) key.push_back(static_cast<char16_t>(U16(offset)));
        offset = Aligned(offset + 2);
        const std::string name = path + "/" + std::string(key.begin(), key.end());
        // Type 1 counts UTF-16 units, so the value takes twice as many bytes. The stored text
        // drops the terminator.
        const size_t valueBytes = type == 1 ? valueLength * 2 : valueLength;
        if (type == 1 && valueLength > 0) {
            std::u16string text;
            for (size_t k = 0; k + 1 < valueLength; ++k) text.push_back(static_cast<char16_t>(U16(offset + 2 * k)));
            strings[name] = text;
        } else if (valueLength > 0) {
            binaries[name] = std::vector<uint8_t>(m_bytes.begin() + offset, m_bytes.begin() + offset + valueBytes);
        }
        // Each child starts aligned after the previous child's length, which requires that lengths
        // exclude trailing padding. Blocks with no value go into neither map.
        for (size_t child = Aligned(offset + valueBytes); child < start + length; child = Aligned(child + U16(child))) {
            Walk(child, name);
        }
    }

    std::map<std::string, std::u16string> strings;
    std::map<std::string, std::vector<uint8_t>> binaries;

private:
    static size_t Aligned(size_t offset) { return (offset + 3) & ~size_t(3); }
    // at() makes a read past the end throw.
    size_t U16(size_t offset) const { return m_bytes.at(offset) | m_bytes.at(offset + 1) << 8; }
    // This is a reference, so the bytes must outlive the reader.
    const std::vector<uint8_t>& m_bytes;
};

TEST(VersionResource, TheBlocksNameTheProduct) {
    const Resource resource = VersionResource({"Quillnote \xE7\xAC\x94\xE8\xAE\xB0", "2.1.0-beta", "Quillnote Labs"});
    EXPECT_EQ(resource.type, ResourceId(16));
    EXPECT_EQ(resource.name, ResourceId(1));
    ASSERT_GE(resource.data.size(), 2u);
    // The root's length field must equal the size of the whole resource.
    EXPECT_EQ(resource.data[0] | resource.data[1] << 8, static_cast<int>(resource.data.size()));
    BlockReader reader(resource.data);
    reader.Walk(0, "");
    const std::string table = "/VS_VERSION_INFO/StringFileInfo/000004b0/";
    EXPECT_EQ(reader.strings[table + "ProductName"], u"Quillnote \u7B14\u8BB0");
    EXPECT_EQ(reader.strings[table + "FileDescription"], u"Quillnote \u7B14\u8BB0");
    EXPECT_EQ(reader.strings[table + "CompanyName"], u"Quillnote Labs");
    EXPECT_EQ(reader.strings[table + "ProductVersion"], u"2.1.0-beta");
    EXPECT_EQ(reader.strings[table + "FileVersion"], u"2.1.0-beta");
    EXPECT_EQ(reader.binaries["/VS_VERSION_INFO/VarFileInfo/Translation"], (std::vector<uint8_t>{0, 0, 0xB0, 0x04}));
    const std::vector<uint8_t> fixed = reader.binaries["/VS_VERSION_INFO"];
    ASSERT_EQ(fixed.size(), 52u);
    // The expected bytes are the signature and the structure version, low byte first, then 2.1 as
    // the high dword (1, then 2) and 0.0 as the low dword.
    EXPECT_EQ(std::vector<uint8_t>(fixed.begin(), fixed.begin() + 16),
              (std::vector<uint8_t>{0xBD, 0x04, 0xEF, 0xFE, 0, 0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 0}));

    // Without a version or a maker, those strings are left out rather than empty.
    const Resource bareResource = VersionResource({"Quillnote", "", ""});
    BlockReader bare(bareResource.data);
    bare.Walk(0, "");
    // Only FileDescription and ProductName remain.
    EXPECT_EQ(bare.strings.size(), 2u);
}

}  // namespace
}  // namespace zorpack
